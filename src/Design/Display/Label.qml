import QtQuick
import Drovik.Design

// Text that is shown as it is: what looks like HTML is not taken for it.
Text {
    textFormat: Text.PlainText
    font: Typo.body
    color: Colors.primary
    elide: wrapMode === Text.NoWrap ? Text.ElideRight : Text.ElideNone

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
