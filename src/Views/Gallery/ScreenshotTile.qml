import QtQuick
import QtQuick.Templates as T
import Drovik.Design
import Drovik.Views

// A screenshot that can be clicked, above its position and its label.
T.AbstractButton {
    id: tile

    required property Services services
    required property size pictureSize
    required property int position
    property string label
    property url source
    // A newer picture is being made; an older one stays meanwhile.
    property bool isPending: false
    property bool isLifted: false
    // What the user should know before shipping this picture, marked beside its label.
    property string warning
    readonly property alias picture: picture
    readonly property int radius: 12

    implicitWidth: pictureSize.width
    implicitHeight: pictureSize.height + 28
    z: isLifted || scale > 1 ? 1 : 0
    scale: isLifted ? 1.04 : 1
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    Accessible.role: Accessible.Button
    Accessible.name: `${position + 1} ${label}` + (warning && `. ${warning}`)
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    Behavior on scale { Animate { motion: Motion.reorder } }

    PictureView {
        id: picture

        objectName: "thumbnail"
        width: tile.pictureSize.width
        height: tile.pictureSize.height
        services: tile.services
        source: tile.source
        keepsPrevious: true
        radius: tile.radius
        fillMode: RoundedPicture.Fill
        placeholderColor: Colors.panel

        Icon {
            anchors.centerIn: parent
            name: picture.hasFailed && String(tile.source) ? "exclamationmark.triangle" : "photo"
            size: 18
            weight: 1.4
            color: Colors.quaternary
        }
    }

    Item {
        anchors.fill: picture
        z: -1
        visible: !picture.isEmpty || tile.isLifted

        Shadow {
            radius: tile.radius
            blur: tile.isLifted ? 16 : 8
        }
    }

    Rectangle {
        anchors.fill: picture
        radius: tile.radius
        color: Qt.alpha(Colors.canvas, tile.isPending && !picture.isEmpty ? 0.5 : tile.down ? 0.15 : 0)
        border.color: tile.hovered || tile.isLifted ? Colors.accent : Colors.hairline
        border.width: tile.hovered || tile.isLifted ? 2 : 1

        Behavior on color { AnimateColor {} }

        FocusRing {
            around: tile.radius
            visible: tile.visualFocus
        }
    }

    Label {
        id: number

        anchors { left: parent.left; leftMargin: 3; baseline: name.baseline }
        text: tile.position + 1
        font: Typo.numeric
        color: Colors.tertiary
        Accessible.ignored: true
    }

    Label {
        id: name

        anchors {
            left: number.right
            leftMargin: 6
            right: warningMark.visible ? warningMark.left : parent.right
            rightMargin: warningMark.visible ? 6 : 0
            top: picture.bottom
            topMargin: 10
        }
        text: tile.label
        font: Typo.control
        horizontalAlignment: Text.AlignLeft
        color: tile.hovered ? Colors.primary : Colors.secondary
        Accessible.ignored: true
    }

    Icon {
        id: warningMark

        objectName: "warning"
        anchors { right: parent.right; rightMargin: 2; verticalCenter: name.verticalCenter }
        visible: tile.warning !== ""
        name: "exclamationmark.triangle.fill"
        size: 12
        color: Colors.warning

        Tip { text: tile.warning }
    }
}
