import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The sidebar's list of the page's objects, topmost first. Dragging a row restacks the page.
ColumnLayout {
    id: section

    required property Services services
    // The name of the layer that the menu was last opened on.
    property string subjectName
    // Where the dragged row would land, or -1.
    property int destination: -1

    spacing: 0

    LayersListState {
        id: list

        services: section.services
    }

    LayerCommands {
        id: commands

        services: section.services
    }

    SidebarHeading {
        text: "Layers"
        trailing: list.rows.length > 1 ? list.rows.length + 1 : ""
    }

    LayerRow {
        id: titleRow

        services: section.services
        symbol: "textformat"
        text: list.titleName
        detail: "Title"
        active: list.selectsTitle
        onClicked: list.selectTitle()
    }

    Item {
        id: stack

        Layout.fillWidth: true
        implicitHeight: list.rows.length * titleRow.height

        Repeater {
            model: list.rows

            LayerRow {
                id: row

                required property var modelData
                required property int index
                readonly property real lift: drag.active ? drag.activeTranslation.y : 0

                y: Math.max(-height / 2, Math.min(index * height + lift, stack.height - height / 2))
                z: drag.active ? 1 : 0
                width: stack.width
                opacity: drag.active ? 0.75 : 1
                services: section.services
                symbol: modelData.symbol
                text: modelData.name
                detail: modelData.detail
                thumbnail: modelData.thumbnail
                active: index === list.selectedRow
                onClicked: list.selectRow(index)
                onYChanged: if (drag.active) section.destination = Math.round(y / height + 0.5)
                onMenuRequested: position => {
                    if (modelData.layerId === "")
                        return;
                    commands.layerId = modelData.layerId;
                    section.subjectName = modelData.name;
                    menu.popup(mapToItem(section, position));
                }

                DragHandler {
                    id: drag

                    parent: row
                    target: null
                    xAxis.enabled: false
                    cursorShape: Qt.ClosedHandCursor
                    onActiveChanged: {
                        // Later, because the move replaces this row.
                        if (!active)
                            Qt.callLater(list.move, row.index, section.destination);
                        section.destination = -1;
                    }
                }
            }
        }

        Rectangle {
            x: 12
            y: section.destination * titleRow.height - 1
            z: 2
            width: parent.width - 2 * x
            height: 2
            radius: 1
            visible: section.destination >= 0
            color: Colors.accent
        }
    }

    Menu {
        id: menu

        MenuItem { text: "Rename…"; onTriggered: renaming.shown = true }
        MenuItem { text: "Duplicate"; onTriggered: commands.duplicate() }
        MenuSeparator {}
        MenuItem { text: "Bring Forward"; onTriggered: commands.bringForward() }
        MenuItem { text: "Send Backward"; onTriggered: commands.sendBackward() }
        MenuItem { text: "Bring to Front"; onTriggered: commands.bringToFront() }
        MenuItem { text: "Send to Back"; onTriggered: commands.sendToBack() }
        MenuSeparator {}
        MenuItem { text: "Delete"; destructive: true; onTriggered: commands.remove() }
    }

    SheetLoader {
        id: renaming

        onDismissed: shown = false

        RenameAlert {
            title: "Rename layer"
            name: section.subjectName
            onConfirmed: commands.rename(name)
        }
    }
}
