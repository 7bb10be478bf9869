import QtQuick
import Drovik.Design

// The round check mark of a card or row that can be chosen.
Icon {
    property bool chosen: false

    name: chosen ? "checkmark.circle.fill" : "circle"
    size: 18
    weight: chosen ? 2 : 1.6
    color: chosen ? Colors.accent : Qt.alpha(Colors.primary, 0.25)
}
