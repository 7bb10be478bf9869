import QtQuick
import Drovik.Design

// A large option, tinted and ringed while it is `chosen`. Give it a `contentItem`, with a `ChoiceMark` in it.
PlainButton {
    id: card

    property bool chosen: false

    radius: 12

    Accessible.checkable: true
    Accessible.checked: chosen

    background: ButtonBackground {
        button: card
        radius: card.radius
        color: card.chosen ? Qt.alpha(Colors.accent, 0.1) : Qt.alpha(Colors.primary, 0.04)
        border.color: card.chosen ? Colors.accent : Qt.alpha(Colors.primary, 0.1)
        border.width: card.chosen ? 2 : 1

        Behavior on color { AnimateColor {} }
        Behavior on border.color { AnimateColor {} }
    }
}
