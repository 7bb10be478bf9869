import QtQuick
import Drovik.Design
import Drovik.Views

// The icon of the app being edited. An unlisted app's can be chosen with a click, or through the badge's menu.
Item {
    id: well

    required property Services services
    required property EditAppState form

    objectName: "appIcon"
    implicitWidth: 72
    implicitHeight: 72

    AppIconTile {
        visible: chosen.isEmpty
        services: well.services
        side: 72
        radius: 16
        initialSize: 30
        source: well.form.iconUrl
        initial: well.form.initial
    }

    RoundedPicture {
        id: chosen

        anchors.fill: parent
        visible: !isEmpty
        radius: 16
        image: well.form.newIcon

        Rectangle {
            anchors.fill: parent
            radius: chosen.radius
            color: "transparent"
            border.color: Colors.hairline
        }
    }

    MouseArea {
        anchors.fill: parent
        visible: well.form.isUnlisted
        cursorShape: Qt.PointingHandCursor
        onClicked: well.form.chooseIcon()
    }

    IconButton {
        id: badge

        anchors { right: parent.right; bottom: parent.bottom; margins: -6 }
        visible: well.form.isUnlisted
        implicitWidth: 24
        systemImage: "pencil"
        iconSize: 10
        foreground: Colors.accentText
        tip: "Change the icon"
        onClicked: menu.openBelow(badge)

        background: ButtonBackground {
            button: badge
            radius: 12
            color: Colors.accent
            border.color: Colors.raised
            border.width: 2
        }
    }

    Menu {
        id: menu

        MenuItem { text: "Choose Image…"; onTriggered: well.form.chooseIcon() }
        MenuItem { text: "Remove Icon"; shown: well.form.hasIcon; onTriggered: well.form.removeIcon() }
    }
}
