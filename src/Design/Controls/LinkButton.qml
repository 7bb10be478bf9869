import QtQuick
import Drovik.Design

// A small action among captions, in the accent colour. Its tint under the pointer reaches a little beyond its text.
PlainButton {
    leftInset: -4
    rightInset: -4
    topInset: -2
    bottomInset: -2
    radius: 5
    font: Typo.caption
    foreground: Colors.accent
}
