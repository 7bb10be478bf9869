import QtQuick
import Drovik.Views

// The phone: its screen, and how it stands on the page.
InspectorPanel {
    id: view

    required property Services services
    property alias show3D: phone.show3D

    title: "Phone"
    symbol: "iphone"

    StyleFields { id: style; services: view.services }
    PhonePanelState { id: phone; services: view.services }
    ScreenWell { id: screen; services: view.services }

    InspectorSection {
        visible: !phone.isBuiltin
        title: "Screenshot"

        ImageWell { services: view.services; picture: screen; title: "Screenshot"; hint: screen.hint }
        CaptureFromDevice { services: view.services }
    }

    InspectorSection {
        title: "Layout"

        PercentField { label: "Scale"; field: style.field("phoneScale"); from: 0.6; to: 1.4 }
        OffsetField { label: "Offset X"; field: style.field("phoneOffsetX"); limit: style.canvas.width }
        OffsetField { label: "Offset Y"; field: style.field("phoneOffsetY"); limit: style.canvas.height / 2 }
        AngleField { label: "Rotation"; field: style.field("phoneRotateZ"); limit: 30 }
        PercentField { label: "Ring"; field: style.field("strokeOpacity") }
    }

    InspectorSection {
        title: "3D"
        collapsible: true
        expanded: view.show3D
        onToggled: view.show3D = !view.show3D

        AngleField { label: "Tilt"; field: style.field("phoneRotateX"); limit: 30 }
        AngleField { label: "Turn"; field: style.field("phoneRotateY"); limit: 30 }
        NumberField { label: "Perspective"; field: style.field("phonePerspective"); from: 800; to: 4000; step: 50 }
    }

    ScreenTextsSection {
        visible: phone.isBuiltin
        services: view.services
    }
}
