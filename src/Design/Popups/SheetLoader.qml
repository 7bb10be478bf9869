import QtQuick
import QtQuick.Templates as T
import Drovik.Design

// Shows a fresh copy of its sheet while `shown`, and reports `dismissed` when the sheet closes by itself.
Loader {
    id: loader

    default property Component sheet
    property bool shown: false

    signal dismissed

    function follow() {
        if (shown) {
            active = false;
            active = true;
            (item as T.Popup).open();
        } else {
            (item as T.Popup)?.close();
            // The handler that closed the sheet may still be running.
            Qt.callLater(() => loader.active = loader.shown);
        }
    }

    sourceComponent: sheet
    active: false
    visible: false
    onShownChanged: if (closing.enabled) follow()
    Component.onCompleted: {
        closing.enabled = true;
        if (shown)
            follow();
    }

    data: Connections {
        id: closing

        target: loader.item
        enabled: false

        function onClosed() {
            if (loader.shown)
                loader.dismissed();
        }
    }
}
