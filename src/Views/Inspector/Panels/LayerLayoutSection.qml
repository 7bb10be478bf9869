import QtQuick
import Drovik.Views

// Where a layer of any kind lies on the page.
InspectorSection {
    id: view

    required property LayerFields fields

    title: "Layout"

    NumberField { label: "Centre X"; field: view.fields.field("x"); to: view.fields.canvas.width }
    NumberField { label: "Centre Y"; field: view.fields.field("y"); to: view.fields.canvas.height }
    NumberField { label: "Width"; field: view.fields.field("w"); from: 20; to: 2 * view.fields.canvas.width }
    AngleField { label: "Rotation"; field: view.fields.field("rotate") }
    PercentField { label: "Opacity"; field: view.fields.field("opacity") }

    SegmentedField {
        label: "Side"
        field: view.fields.field("z")
        options: [
            { value: "front", label: "In front", tip: "In front of the phone" },
            { value: "back", label: "Behind", tip: "Behind the phone" }
        ]
    }
}
