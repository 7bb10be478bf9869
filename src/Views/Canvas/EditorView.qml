import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The editor workspace: the page on its canvas, the tools above it and the inspector column beside it.
Item {
    id: view

    required property Services services
    required property bool showsInspector
    // How far the inspector column has come in, from 0 to 1.
    property real inspectorPresence: showsInspector ? 1 : 0
    readonly property real inspectorSpace: editor.inspectorWidth + 24

    Behavior on inspectorPresence { Animate { motion: Motion.flow } }

    EditorViewState {
        id: editor

        services: view.services
        canvasArea: Qt.size(canvasArea.width, canvasArea.height)
    }

    EmptyStateView {
        anchors.fill: parent
        visible: editor.isLocked
        symbol: "lock.fill"
        title: "The App Store set can’t be edited"
        message: editor.lockedMessage

        GlassButton {
            visible: text !== ""
            text: editor.openSetTitle
            systemImage: "square.stack.3d.up"
            prominent: true
            onClicked: editor.openFirstSet()
        }
    }

    ColumnLayout {
        y: 16
        width: view.width - Math.round(view.inspectorSpace * view.inspectorPresence)
        height: view.height - y
        visible: !editor.isLocked
        spacing: 16

        LanguageStrip {
            Layout.alignment: Qt.AlignHCenter
            visible: editor.hasPage
            services: view.services
        }

        CanvasToolbar {
            Layout.alignment: Qt.AlignHCenter
            visible: editor.hasPage
            services: view.services
        }

        Item {
            id: canvasArea

            Layout.fillWidth: true
            Layout.fillHeight: true

            EmptyStateView {
                anchors.fill: parent
                visible: !editor.hasPage
                symbol: "sidebar.left"
                title: "Pick a page"
                message: "Choose one from the sidebar to edit its copy and style."
            }

            PageCanvas {
                // On whole points, or the preview would be resampled.
                x: Math.round((parent.width - width) / 2)
                y: Math.round((parent.height - height) / 2)
                width: editor.previewSize.width
                height: editor.previewSize.height
                visible: editor.hasPage
                services: view.services
                isLive: editor.hasBeenShown
            }
        }

        // Under the canvas, which makes room for it: how the last action went, else what the page does not show of
        // its title, else a hint.
        Item {
            Layout.fillWidth: true
            Layout.topMargin: -8
            Layout.bottomMargin: 8
            visible: editor.hasPage
            implicitHeight: Math.max(hint.implicitHeight, titleNotice.visible ? titleNotice.implicitHeight : 0,
                                     status.implicitHeight)

            Label {
                id: hint

                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: Math.min(implicitWidth, parent.width - 16)
                visible: editor.status === "" && editor.titleNotice === ""
                text: `Click anything to select it · double-click text to edit · ${Wording.commandKey}+Z to undo`
                font: Typo.caption
                color: Colors.tertiary
                elide: Text.ElideRight
            }

            Notice {
                id: titleNotice

                objectName: "titleNotice"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: Math.min(implicitWidth, parent.width - 16)
                visible: editor.status === "" && text !== ""
                text: editor.titleNotice
                color: Colors.warning

                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }

            StatusText {
                id: status

                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: Math.min(implicitWidth, parent.width - 16)
                text: editor.status
                isError: editor.statusIsError
            }
        }
    }

    Surface {
        objectName: "inspectorColumn"
        x: view.width + 12 - Math.round(view.inspectorSpace * view.inspectorPresence)
        y: 12
        width: editor.inspectorWidth
        height: view.height - 24
        visible: !editor.isLocked && opacity > 0
        enabled: view.showsInspector
        opacity: view.inspectorPresence
        radius: 20

        EditorInspector {
            anchors.fill: parent
            services: view.services
        }

        MouseArea {
            property real pressedAt

            objectName: "inspectorResizeHandle"
            width: 8
            height: parent.height
            cursorShape: Qt.SplitHCursor
            // Measured in the view, because the handle moves with the drag.
            onPressed: mouse => pressedAt = mapToItem(view, mouse.x, 0).x
            onPositionChanged: mouse => editor.dragInspector(mapToItem(view, mouse.x, 0).x - pressedAt)
            onReleased: editor.endInspectorDrag()
            onCanceled: editor.endInspectorDrag()
        }
    }
}
