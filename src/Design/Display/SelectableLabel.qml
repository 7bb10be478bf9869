import QtQuick
import Drovik.Design

// Wrapping text that can be selected and copied.
TextEdit {
    id: label

    readOnly: true
    selectByMouse: true
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    font: Typo.body
    color: Colors.primary
    selectionColor: Colors.accent
    selectedTextColor: Colors.accentText

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    TextMenuHandler { editor: label }
}
