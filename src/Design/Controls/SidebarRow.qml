import QtQuick
import QtQuick.Layouts
import Drovik.Design

// A row of the sidebar: a leading mark, a name, and its children at the end.
PlainButton {
    id: row

    property bool active: false
    // Stands in for the icon.
    property alias mark: markColumn.data
    property color markColor: active ? Colors.accentText : Colors.tertiary
    property color hoverFill: Colors.hairline
    readonly property color trailingColor: active ? Qt.alpha(Colors.accentText, 0.7) : Colors.quaternary
    default property alias trailing: content.data

    // A right click, or the menu key.
    signal menuRequested(point position)

    Layout.fillWidth: true
    implicitHeight: 30
    horizontalPadding: 16
    iconSize: 12
    font: active ? Typo.bodyEmphasis : Typo.body
    foreground: active ? Colors.accentText : Colors.primary

    Accessible.selected: active
    Keys.onMenuPressed: menuRequested(Qt.point(leftPadding, height))

    contentItem: RowLayout {
        id: content

        spacing: 8

        Item {
            id: markColumn

            implicitWidth: 16
            implicitHeight: 16

            Icon {
                anchors.centerIn: parent
                name: row.systemImage
                size: row.iconSize
                color: row.markColor
            }
        }

        // Names are the user's own, emoji and all.
        LetteredText {
            Layout.fillWidth: true
            text: row.text
            font: row.font
            color: row.foreground
        }
    }

    background: SidebarRowPill {
        fill: row.active ? Colors.accent
            : row.down ? Qt.alpha(row.hoverFill, Math.min(row.hoverFill.a * 1.6, 1))
            : Qt.alpha(row.hoverFill, row.hovered ? row.hoverFill.a : 0)

        FocusRing {
            anchors { leftMargin: 6; rightMargin: 6; topMargin: -1; bottomMargin: -1 }
            around: 5
            visible: row.visualFocus
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: mouse => row.menuRequested(Qt.point(mouse.x, mouse.y))
    }
}
