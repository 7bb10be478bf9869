import QtQuick
import Drovik.Design
import Drovik.Views

// The picture at an address, with rounded corners. Until there is one it is a tinted placeholder, which shows the
// view's children. A picture that had to be fetched fades in; one from the cache is there at once.
Item {
    id: view

    required property Services services
    property alias source: loader.source
    property alias keepsPrevious: loader.keepsPrevious
    property alias radius: picture.radius
    // `RoundedPicture.Fit` or `RoundedPicture.Fill`.
    property alias fillMode: picture.fillMode
    readonly property var image: loader.image
    readonly property alias isEmpty: picture.isEmpty
    readonly property alias aspectRatio: picture.aspectRatio
    readonly property alias isLoading: loader.isLoading
    readonly property alias hasFailed: loader.hasFailed
    property alias placeholderColor: ground.color
    default property alias placeholder: ground.data

    function reload() {
        loader.reload();
    }

    Accessible.role: Accessible.Graphic

    PictureLoader {
        id: loader

        services: view.services
        onArrived: fade.restart()
    }

    Rectangle {
        id: ground

        anchors.fill: parent
        visible: picture.isEmpty || fade.running
        radius: view.radius
        color: Colors.surface
    }

    RoundedPicture {
        id: picture

        anchors.fill: parent
        visible: !isEmpty
        image: loader.image

        Animate on opacity {
            id: fade

            running: false
            from: 0
            to: 1
        }
    }
}
