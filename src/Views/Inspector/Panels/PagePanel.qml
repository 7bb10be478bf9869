import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// What lies behind the phone: the panel for when nothing is selected.
InspectorPanel {
    id: view

    required property Services services
    readonly property bool hasPattern: style.field("bgPattern").value !== "none"

    title: "Background"
    symbol: "paintbrush"

    StyleFields { id: style; services: view.services }
    PagePanelState { id: page; services: view.services }

    InspectorSection {
        title: "Fill"

        RowLayout {
            spacing: 4

            FillRow { id: fill; services: view.services }
            ResetButton { subject: "Fill"; enabled: fill.canReset; onClicked: fill.reset() }
        }

        NumberField {
            visible: fill.kind === FillState.Gradient
            label: "Angle"
            field: style.field("gradAngle")
            to: 360
            unit: "°"
        }
    }

    InspectorSection {
        title: "Effects"

        PatternField {
            services: view.services
            label: "Pattern"
            field: style.field("bgPattern")
            patterns: page.patterns
        }

        ColumnLayout {
            visible: view.hasPattern
            spacing: 7

            ColorInput { label: "Colour"; field: style.field("bgPatternColor") }
            PercentField { label: "Opacity"; field: style.field("bgPatternOpacity"); to: 0.4 }
            PercentField { label: "Scale"; field: style.field("bgPatternScale"); from: 0.5; to: 3 }
        }

        SegmentedField {
            label: "Decoration"
            field: style.field("decor")
            options: [
                { value: "none", label: "None" },
                { value: "playful", label: "Playful", tip: "A glow and props around the phone" }
            ]
        }
    }

    InspectorSection {
        title: "Examples"

        Caption {
            visible: fill.kind === FillState.Image
            text: "The background image covers an example’s gradient."
            color: Colors.tertiary
        }

        GridLayout {
            Layout.margins: -3
            columns: 4
            columnSpacing: 2
            rowSpacing: 4

            Repeater {
                model: page.themes

                ThemeTile {
                    required property var modelData
                    required property int index

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    theme: modelData
                    current: index === page.currentTheme
                    onClicked: page.applyTheme(index)
                }
            }
        }
    }
}
