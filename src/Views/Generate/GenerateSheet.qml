import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// Generates or updates a set in four steps: the tool, the screens, the style, and their making.
Sheet {
    id: sheet

    required property Services services
    readonly property list<Component> steps: [
        Component { GenerateToolStep { flow: generateFlow } },
        Component { GenerateScreensStep { flow: generateFlow } },
        Component { GenerateStyleStep { flow: generateFlow } },
        Component { GenerateRenderStep { flow: generateFlow } }
    ]

    preferredWidth: 560
    // It grows for the style cards and for long lists; in a low window they scroll instead.
    preferredHeight: Math.max(600, Math.min(neededHeight, 820))
    columnWidth: generateFlow.step === GenerateFlow.Style ? 456 : 420
    error: generateFlow.error
    defaultButton: leadOn
    showsCloseButton: true
    closeTip: generateFlow.isRendering ? "Close — it keeps going in the corner" : "Close (Esc)"
    onNeededHeightChanged: {
        if (generateFlow.step === GenerateFlow.Style && generateFlow.asksForProof)
            scrollTo(Infinity);
    }

    Behavior on preferredHeight {
        enabled: sheet.opened

        Animate {}
    }

    header: SheetHero {
        Layout.topMargin: 8
        Layout.bottomMargin: 10
        Layout.leftMargin: 50
        Layout.rightMargin: 50
        title: generateFlow.title
        subtitle: generateFlow.subtitle

        SymbolTile { symbol: generateFlow.symbol }
    }

    footer: [
        RowLayout {
            Layout.preferredWidth: 150
            spacing: 4

            Label {
                visible: text !== ""
                text: generateFlow.changeableTool
                font: Typo.caption
                color: Colors.secondary
            }

            LinkButton {
                Layout.leftMargin: 2
                visible: generateFlow.changeableTool !== ""
                text: "Change"
                tip: "Use a different AI — also in Settings"
                onClicked: generateFlow.goBack()
            }

            QuietButton {
                visible: generateFlow.step === GenerateFlow.Style
                text: "Back"
                systemImage: "chevron.left"
                onClicked: generateFlow.goBack()
            }

            Spacer {}
        },
        StepDots {
            count: sheet.steps.length
            current: generateFlow.step
        },
        RowLayout {
            Layout.preferredWidth: 150
            Layout.minimumHeight: leadOn.implicitHeight
            spacing: 4

            Spacer {}

            QuietButton {
                visible: !generateFlow.primaryLeadsOn
                text: generateFlow.primaryText
                onClicked: generateFlow.activatePrimary()
            }

            GlassButton {
                id: leadOn

                visible: generateFlow.primaryLeadsOn
                enabled: generateFlow.isPrimaryEnabled
                text: generateFlow.primaryText
                systemImage: generateFlow.step === GenerateFlow.Style ? "wand.and.stars" : ""
                prominent: true
                onClicked: generateFlow.activatePrimary()
            }
        }
    ]

    GenerateFlow {
        id: generateFlow

        services: sheet.services
    }

    Loader {
        id: stepView

        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        sourceComponent: sheet.steps[generateFlow.step]
        onLoaded: {
            sheet.scrollTo(0);
            arrival.restart();
        }

        Animate { id: arrival; target: stepView; property: "opacity"; from: 0; to: 1 }
    }
}
