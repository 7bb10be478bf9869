import QtQuick
import Drovik.Design
import Drovik.Views

// A row's pages side by side. Dragging one, or Alt with an arrow key, moves it.
Flickable {
    id: strip

    required property Services services
    required property LanguageRowState row
    required property var pages
    required property int margin
    required property int gap
    required property size cellSize
    readonly property int pitch: cellSize.width + gap

    // The page under the pointer during a drag, and its left edge in the strip's visible part.
    property string draggedPage
    property real draggedX
    readonly property real draggedContentX: Math.max(0, Math.min(contentX + draggedX, contentWidth - cellSize.width))
    readonly property real overhang: Math.min(0, draggedX) + Math.max(0, draggedX + cellSize.width - width)

    signal opened(int position)
    signal reachedByKeyboard

    function scrollTo(x: real) {
        contentX = Math.round(Math.max(0, Math.min(x, contentWidth - width)));
    }

    function reveal(position: int) {
        const left = position * pitch;
        scrollTo(Math.min(left, Math.max(contentX, left + cellSize.width + 2 * margin - width)));
    }

    function focusCell(position: int) {
        const index = pages.findIndex(page => page.id === row.order[position]);
        cells.itemAt(index)?.forceActiveFocus(Qt.TabFocusReason);
    }

    function dragBy(cell: PageCell, distance: real) {
        if (draggedPage === "") {
            settling.stop();
            draggedX = cell.x - contentX;
            draggedPage = row.order[cell.position];
        }
        draggedX += distance;
    }

    function drop() {
        row.finishMove();
        settling.restart();
        draggedPage = "";
    }

    implicitHeight: cellSize.height + 56
    contentWidth: 2 * margin + pages.length * pitch - gap
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentWidth > width
    pixelAligned: true
    onDraggedContentXChanged: if (draggedPage) row.move(draggedPage, Math.round((draggedContentX - margin) / pitch))

    ScrollBar.horizontal: ScrollBar {
        leftPadding: strip.margin
        rightPadding: strip.margin
    }

    Repeater {
        id: cells

        model: strip.pages

        PageCell {
            id: cell

            required property var modelData
            readonly property string page: modelData.id

            function step(event: KeyEvent, distance: int) {
                if (!(event.modifiers & Qt.AltModifier))
                    return strip.focusCell(position + distance);
                settling.restart();
                strip.row.move(page, position + distance);
                strip.row.finishMove();
                strip.reveal(position);
            }

            objectName: `page ${page}`
            x: isLifted ? strip.draggedContentX : strip.margin + position * strip.pitch
            y: 12
            services: strip.services
            pictureSize: strip.cellSize
            label: modelData.label
            position: strip.row.order.indexOf(page)
            source: strip.row.thumbnails[page] ?? ""
            isPending: strip.row.pending.includes(page)
            warning: strip.row.cutTitles[page] ?? ""
            isLifted: strip.draggedPage === page
            showsActions: strip.draggedPage === "" && (hovered || hasKeyboard)
            // Tab stops once in a row; the arrow keys lead on from there.
            focusPolicy: position === 0 || activeFocus ? Qt.TabFocus : Qt.NoFocus
            onClicked: strip.opened(position)
            onDragged: distance => strip.dragBy(cell, distance)
            onDropped: strip.drop()
            onDragCanceled: {
                strip.row.cancelMove();
                strip.drop();
            }
            onEditRequested: strip.row.edit(page)
            onExportRequested: strip.row.exportPage(page)
            onVisualFocusChanged: {
                if (visualFocus) {
                    strip.reveal(position);
                    strip.reachedByKeyboard();
                }
            }

            Keys.onLeftPressed: event => step(event, -1)
            Keys.onRightPressed: event => step(event, 1)

            // Only the user's moves glide: not a new window size, nor an order that has just been loaded.
            Behavior on x {
                enabled: settling.running || (strip.draggedPage !== "" && !cell.isLifted)

                Animate { motion: Motion.reorder }
            }
        }
    }

    // Runs for a moment after a move, to let the cells glide to their places.
    Timer {
        id: settling

        interval: 100
    }

    // A page that is held over an edge pulls the row along.
    Timer {
        interval: 16
        repeat: true
        running: strip.draggedPage !== "" && strip.overhang !== 0
        onTriggered: strip.scrollTo(strip.contentX + Math.max(-24, Math.min(strip.overhang / 4, 24)))
    }
}
