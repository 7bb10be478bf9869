import QtQuick
import Drovik.Design

// A button of a `CapsuleBar`: an icon, a text, or both.
PlainButton {
    implicitWidth: text ? Math.ceil(implicitContentWidth) + leftPadding + rightPadding : implicitHeight + 4
    implicitHeight: 24
    horizontalPadding: text ? 8 : 0
    spacing: 4
    radius: height / 2
    iconSize: text ? 11 : 12
    font: Typo.font(11, Font.Medium)
}
