import QtQuick
import Drovik.Design

// A push button inside a row of a form.
GlassButton {
    horizontalPadding: 9
    verticalPadding: 4
    radius: 6
    font: Typo.font(11, Font.Medium)
}
