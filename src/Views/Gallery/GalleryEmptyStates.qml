import QtQuick
import Drovik.Design
import Drovik.Views

// What to do next, when there are no pages to show.
Item {
    id: view

    required property Services services
    required property int kind

    EmptyStateView {
        anchors.fill: parent
        visible: view.kind === GalleryState.NewLibrary
        symbol: "plus.app"
        title: "Welcome to Drovik"
        message: "Add your app from its store link or by name, then design its screenshots in every language."

        GlassButton {
            text: "Add Your App…"
            systemImage: "plus"
            prominent: true
            onClicked: view.services.sheets.addApp()
        }

        GlassButton {
            text: "Start Without an App…"
            onClicked: view.services.sheets.newSet()
        }
    }

    EmptyStateView {
        anchors.fill: parent
        visible: view.kind === GalleryState.NoSets
        symbol: "rectangle.stack"
        title: "No sets yet"
        message: "A set holds the pages of one release, in all its languages."

        GlassButton {
            text: "Create a Set…"
            systemImage: "plus"
            prominent: true
            onClicked: view.services.sheets.newSet()
        }
    }

    EmptyStateView {
        anchors.fill: parent
        visible: view.kind === GalleryState.NoPages
        symbol: "photo.on.rectangle"
        title: "This set has no pages"
        message: "Add a page for each screenshot, then drop your screenshots here."
        opacity: visible ? 1 : 0

        // Not at once: a set also seems empty for the moment in which its pages are being read.
        Behavior on opacity {
            SequentialAnimation {
                PauseAnimation { duration: 200 }
                Animate {}
            }
        }

        GlassButton {
            text: "Add a Page…"
            systemImage: "plus"
            prominent: true
            onClicked: view.services.sheets.addPage()
        }
    }
}
