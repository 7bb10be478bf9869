import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The inspector column: the chat about the page, or the panel that designs what is selected.
ColumnLayout {
    id: view

    required property Services services
    readonly property var panels: ({ page: pagePanel, phone: phonePanel, text: textPanel, image: imagePanel })

    spacing: 0

    InspectorColumnState {
        id: column

        services: view.services
        onPanelOutdated: panel.isOutdated = true
        onPanelReplaced: {
            panel.isOutdated = false;
            (design.contentItem as Flickable).contentY = 0;
            panelArrival.restart();
        }
    }

    GlassSegmented {
        Layout.margins: 12
        Layout.bottomMargin: 0
        compact: true
        even: true
        options: [{ value: false, label: "Chat" }, { value: true, label: "Design" }]
        selection: column.showsDesign
        onChosen: value => column.showsDesign = value
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Loader {
            anchors.fill: parent
            active: opacity > 0
            enabled: !column.showsDesign
            opacity: column.showsDesign ? 0 : 1

            sourceComponent: ChatPanel {
                services: view.services
                suggestions: column.suggestions
            }

            Behavior on opacity { Animate {} }
        }

        ScrollView {
            id: design

            // The margins keep what scrolls clear of the switch and of the column's round corners.
            anchors { fill: parent; topMargin: 8; bottomMargin: 8 }
            visible: opacity > 0
            enabled: column.showsDesign && column.hasStyles
            opacity: column.showsDesign ? 1 : 0
            contentHeight: designContent.implicitHeight + 2 * designContent.y

            Behavior on opacity { Animate {} }

            ColumnLayout {
                id: designContent

                x: 16
                y: 8
                width: design.availableWidth - 2 * x
                spacing: 14

                LanguageScopeToggle {
                    visible: column.hasSeveralLanguages
                    services: view.services
                }

                Loader {
                    id: panel

                    property bool isOutdated: false

                    Layout.fillWidth: true
                    objectName: "designPanel"
                    active: !isOutdated && (column.showsDesign || design.visible)
                    sourceComponent: view.panels[column.panel]

                    Animate { id: panelArrival; target: panel; property: "opacity"; from: 0; to: 1 }
                }
            }
        }

        TypingEnder {
            anchors.fill: design
            enabled: design.enabled
        }
    }

    Component { id: pagePanel; PagePanel { services: view.services } }
    Component { id: phonePanel; PhonePanel { services: view.services } }
    Component { id: textPanel; TextDesignPanel { services: view.services; layerId: column.layerId } }
    Component { id: imagePanel; ImageLayerPanel { services: view.services; layerId: column.layerId } }
}
