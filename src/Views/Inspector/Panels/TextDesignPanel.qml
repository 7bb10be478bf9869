import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The title, or the text layer `layerId`: its words, its lettering and its place.
InspectorPanel {
    id: view

    required property Services services
    // Empty for the title.
    property string layerId
    readonly property bool isTitle: layerId === ""
    // A string signals only real changes, so that the menu of weights is not rebuilt by the choice made in it.
    readonly property string fontId: field("titleFont", "font").value

    function field(ofTitle: string, ofLayer: string): InspectorField {
        return isTitle ? style.field(ofTitle) : properties.field(ofLayer);
    }

    title: isTitle ? "Title" : "Text"
    symbol: "textformat"

    StyleFields { id: style; services: view.services }
    LayerFields { id: properties; services: view.services; layerId: view.layerId }
    TextDesignState { id: design; services: view.services }

    ColumnLayout {
        spacing: 5

        TextArea {
            objectName: "words"
            Layout.fillWidth: true
            minimumLines: 2
            placeholderText: view.isTitle ? "What does this screen do for people?" : "Your text"
            text: view.isTitle ? design.title : properties.field("text").value
            onTextChanged: {
                if (!activeFocus)
                    return;
                if (view.isTitle)
                    design.title = text;
                else
                    properties.field("text").adjust(text);
            }

            Accessible.name: view.title
        }

        Caption {
            text: "Put *asterisks* around words to highlight them."
            color: Colors.tertiary
        }
    }

    InspectorSection {
        title: "Type"

        MenuField { label: "Font"; field: view.field("titleFont", "font"); options: design.fonts }

        MenuField {
            label: "Weight"
            field: view.field("titleWeight", "weight")
            options: design.weights(view.fontId)
            selection: design.offeredWeight(view.fontId, field.value)
        }

        NumberField {
            label: "Size"
            field: view.field("titleSize", "size")
            from: view.isTitle ? 40 : 22
            to: view.isTitle ? 110 : 160
        }

        ColorInput { label: "Colour"; field: view.field("titleColor", "color") }
        ColorInput { label: "Highlight"; field: style.field("accentColor") }

        SegmentedField {
            label: "Alignment"
            field: view.field("titleAlign", "align")
            options: [
                { value: "left", systemImage: "text.alignleft", tip: "Align left" },
                { value: "center", systemImage: "text.aligncenter", tip: "Centre" },
                { value: "right", systemImage: "text.alignright", tip: "Align right" }
            ]
        }

        PercentField { label: "Line height"; field: view.field("titleLineHeight", "lineHeight"); from: 0.9; to: 1.5 }
        PercentField { label: "Spacing"; field: view.field("titleLetterSpacing", "letterSpacing"); from: -0.06; to: 0.1 }
    }

    InspectorSection {
        visible: view.isTitle
        title: "Layout"

        SegmentedField {
            label: "Position"
            field: style.field("textPos")
            options: [{ value: "top", label: "Top" }, { value: "bottom", label: "Bottom" }]
        }

        OffsetField { label: "Offset X"; field: style.field("titleOffsetX"); limit: style.canvas.width / 2 }
        OffsetField { label: "Offset Y"; field: style.field("titleOffsetY"); limit: style.canvas.height }

        NumberField {
            label: "Width"
            field: style.field("titleWidth")
            from: 120
            to: style.canvas.width
            // The page less its two gutters.
            automatic: style.canvas.width - 80
        }
    }

    InspectorSection {
        visible: view.isTitle
        title: "Outline"

        NumberField { label: "Width"; field: style.field("titleStroke"); to: 20 }
        ColorInput { label: "Colour"; field: style.field("titleStrokeColor") }
    }

    LayerLayoutSection {
        visible: !view.isTitle
        fields: properties
    }
}
