import QtQuick
import QtWebChannel
import QtWebEngine
import Drovik.Views

// The transparent web view that shows the preview page. It takes no input.
WebEngineView {
    id: view

    required property Services services
    property alias boxHeight: coordinator.boxHeight

    objectName: "preview"
    enabled: false
    backgroundColor: "transparent"
    // Its own profile, because this is the only web view that may reach the library.
    profile: WebEngineProfile { offTheRecord: true }
    webChannel: WebChannel {}
    settings { javascriptCanOpenWindows: false; showScrollBars: false; errorPageEnabled: false }
    onLoadingChanged: {
        if (loading)
            return;
        // A process that replaces a dead one paints a white ground until the colour changes.
        backgroundColor = "#01000000";
        backgroundColor = "transparent";
    }
    onRenderProcessTerminated: revival.start()
    Component.onCompleted: {
        coordinator.serve(profile, webChannel);
        coordinator.load();
    }

    PreviewCoordinator {
        id: coordinator

        services: view.services
        onPageRequested: (html, baseUrl) => view.loadHtml(html, baseUrl)
        onScriptRequested: script => view.runJavaScript(script)
    }

    Timer {
        id: revival

        interval: 1000
        onTriggered: coordinator.load()
    }
}
