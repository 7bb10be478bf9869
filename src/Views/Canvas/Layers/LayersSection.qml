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
    // The row that is being dragged, and the index at which it would land; -1 when there is none.
    property int draggedRow: -1
    property int place: -1

    function drop() {
        list.move(draggedRow, place);
        draggedRow = place = -1;
    }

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
                readonly property bool isDragged: index === section.draggedRow
                // The rows that the dragged one has passed make way for it.
                property real shift: index > section.draggedRow && index <= section.place ? -height
                    : index < section.draggedRow && index >= section.place ? height : 0
                readonly property real lift: isDragged ? drag.activeTranslation.y : shift

                y: Math.max(0, Math.min(index * height + lift, stack.height - height))
                z: isDragged ? 1 : 0
                width: stack.width
                hoverFill: isDragged ? Colors.raised : Colors.hairline
                services: section.services
                symbol: modelData.symbol
                text: modelData.name
                detail: modelData.detail
                thumbnail: modelData.thumbnail
                active: index === list.selectedRow
                onClicked: list.selectRow(index)
                onYChanged: if (drag.active) section.place = Math.round(y / height)
                onMenuRequested: position => {
                    if (modelData.layerId === "")
                        return;
                    commands.layerId = modelData.layerId;
                    section.subjectName = modelData.name;
                    menu.popup(mapToItem(section, position));
                }

                Behavior on shift { Animate { motion: Motion.reorder } }

                DragHandler {
                    id: drag

                    parent: row
                    target: null
                    xAxis.enabled: false
                    cursorShape: Qt.ClosedHandCursor
                    onActiveChanged: {
                        if (active)
                            section.draggedRow = section.place = row.index;
                        else
                            Qt.callLater(section.drop); // Later, because the move replaces this row.
                    }
                }
            }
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
