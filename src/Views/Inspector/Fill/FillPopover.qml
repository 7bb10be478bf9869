import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The editor of the page's fill: its kind, and below that the colour, the gradient or the picture.
ColumnLayout {
    id: view

    required property Services services
    required property FillState fill
    required property ImageWellState background
    // The editor on show follows the fill until the user has chosen or used one.
    property var heldKind
    readonly property int kind: heldKind ?? fill.kind
    property int stop: 0
    // In the order of `FillState.FillKind`.
    readonly property var kinds: [
        { name: "Solid", symbol: "square.fill" },
        { name: "Gradient", symbol: "square.bottomhalf.filled" },
        { name: "Image", symbol: "photo" }
    ]

    function switchTo(picked) {
        heldKind = picked;
        fill.switchTo(picked);
    }

    objectName: "fillPopover"
    spacing: 12
    onStopChanged: picker.restart()

    RowLayout {
        spacing: 4

        Repeater {
            model: view.kinds

            FillButton {
                required property var modelData
                required property int index

                implicitWidth: 34
                implicitHeight: 26
                iconSize: 13
                systemImage: modelData.symbol
                tip: modelData.name
                current: index === view.kind
                restingFill: Qt.alpha(Colors.accent, 0)
                restingForeground: Colors.secondary
                onClicked: view.switchTo(index)
            }
        }

        Spacer {}

        Label {
            text: view.kinds[view.kind].name
            font: Typo.caption
            color: Colors.secondary
        }
    }

    GradientStops {
        visible: view.kind === FillState.Gradient
        from: view.fill.from
        to: view.fill.to
        selected: view.stop
        onChosen: stop => view.stop = stop
    }

    RowLayout {
        visible: view.kind === FillState.Gradient
        spacing: 4

        Repeater {
            model: [
                { angle: 180, symbol: "arrow.down" },
                { angle: 135, symbol: "arrow.down.right" },
                { angle: 90, symbol: "arrow.right" },
                { angle: 45, symbol: "arrow.up.right" }
            ]

            FillButton {
                required property var modelData

                Layout.fillWidth: true
                systemImage: modelData.symbol
                tip: `Direction ${modelData.angle}°`
                current: Math.abs(view.fill.angle - modelData.angle) < 1
                onClicked: view.fill.setAngle(modelData.angle)
            }
        }

        FillButton {
            systemImage: "arrow.left.arrow.right"
            tip: "Swap the two colours"
            onClicked: view.fill.swap()
        }
    }

    ColorPickerArea {
        id: picker

        visible: view.kind !== FillState.Image
        hex: view.kind === FillState.Gradient && view.stop !== 0 ? view.fill.to : view.fill.from
        onEdited: colour => {
            // A gradient whose ends meet in the middle of a drag reads as solid, and must not become one.
            view.heldKind = view.kind;
            if (view.kind === FillState.Solid)
                view.fill.setSolid(colour);
            else
                view.fill.setStop(view.stop, colour);
        }
    }

    ImageWell {
        visible: view.kind === FillState.Image
        services: view.services
        picture: view.background
        title: "Background image"
        hint: "Fills the whole screenshot behind the phone. Every language uses it."
    }
}
