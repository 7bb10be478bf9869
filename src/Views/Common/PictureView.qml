import QtQuick
import Drovik.Design
import Drovik.Views

// The picture at an address, with rounded corners. Until there is one it is a tinted placeholder, which shows the
// view's children.
RoundedPicture {
    id: view

    required property Services services
    property alias source: loader.source
    property alias keepsPrevious: loader.keepsPrevious
    readonly property alias isLoading: loader.isLoading
    readonly property alias hasFailed: loader.hasFailed
    property alias placeholderColor: ground.color
    default property alias placeholder: ground.data

    function reload() {
        loader.reload();
    }

    image: loader.image

    Accessible.role: Accessible.Graphic

    PictureLoader {
        id: loader

        services: view.services
    }

    Rectangle {
        id: ground

        anchors.fill: parent
        visible: view.isEmpty
        radius: view.radius
        color: Colors.surface
    }
}
