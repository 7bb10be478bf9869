import QtQuick
import QtQuick.Layouts
import Drovik.Design

// A row of a list in a `Popover`, lit under the pointer like a menu's item. Its children stand before its text.
PlainButton {
    id: row

    default property alias leading: leadingRow.data
    property string detail
    property bool isCurrent: false
    // Shown at the end of a row that is not the current one.
    property string trailingImage
    readonly property bool isLit: enabled && (hovered || visualFocus)

    // A right click, or the menu key.
    signal menuRequested(point position)

    Layout.fillWidth: true
    implicitHeight: Math.max(26, implicitContentHeight) + 4
    horizontalPadding: 8
    // Clear of the list's scroll bar.
    rightPadding: 11
    verticalPadding: 2

    Accessible.role: Accessible.ListItem
    Accessible.selected: isCurrent
    Keys.onMenuPressed: menuRequested(Qt.point(leftPadding, height))

    contentItem: RowLayout {
        spacing: 8

        Icon {
            Layout.preferredWidth: 18
            visible: name !== ""
            name: row.systemImage
            color: row.isLit ? Colors.accentText : Colors.secondary
        }

        Row {
            id: leadingRow

            visible: children.length > 0
        }

        ColumnLayout {
            Layout.fillHeight: false
            spacing: 0

            Label {
                Layout.fillWidth: true
                text: row.text
                font: Typo.forText(Typo.body, text)
                color: row.isLit ? Colors.accentText : Colors.primary
                horizontalAlignment: Text.AlignLeft
                Accessible.ignored: true
            }

            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: row.detail
                font: Typo.font(10)
                color: row.isLit ? Qt.alpha(Colors.accentText, 0.8) : Colors.tertiary
            }
        }

        Icon {
            visible: name !== ""
            name: row.isCurrent ? "checkmark" : row.trailingImage
            size: row.isCurrent ? 11 : 10
            weight: row.isCurrent ? 3 : 2.4
            color: row.isLit ? Colors.accentText : row.isCurrent ? Colors.accent : Colors.tertiary
        }
    }

    background: Rectangle {
        visible: row.isLit
        radius: 5
        color: Colors.accent
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: mouse => row.menuRequested(Qt.point(mouse.x, mouse.y))
    }
}
