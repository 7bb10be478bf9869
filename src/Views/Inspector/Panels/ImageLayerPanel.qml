import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The picture or sticker `layerId`, which may be gone by now.
InspectorPanel {
    id: view

    required property Services services
    property string layerId

    title: properties.name
    symbol: "photo"

    LayerFields { id: properties; services: view.services; layerId: view.layerId }
    LayerWell { id: asset; services: view.services; layerId: view.layerId }

    Caption {
        visible: !properties.exists
        text: "This layer is not on the page. Select something on the canvas to edit it."
    }

    ColumnLayout {
        visible: properties.exists
        spacing: view.spacing

        ImageWell {
            services: view.services
            picture: asset
            title: "Picture"
            fillMode: RoundedPicture.Fit
        }

        LayerLayoutSection { fields: properties }

        InspectorSection {
            title: "Look"

            ToggleField { label: "Flip"; field: properties.field("flip") }
            ToggleField { label: "Sticker look"; field: properties.field("sticker") }
        }
    }
}
