import QtQuick
import QtQuick.Layouts
import Drovik.Design

// A small sheet as tall as its content, which only its two buttons close.
Sheet {
    id: sheet

    property string heading
    property string explanation
    property alias action: actionButton

    inset: 24
    spacing: 16
    footerDivider: false
    closesOnEscape: false

    header: [
        Label {
            text: sheet.heading
            font: Typo.display
        },
        Caption { text: sheet.explanation }
    ]

    footer: [
        Spacer {},
        QuietButton { text: "Cancel"; onClicked: sheet.close() },
        GlassButton {
            id: actionButton

            prominent: true
        }
    ]
}
