import QtQuick
import QtQuick.Templates as T
import Drovik.Design

// One line of text to edit.
T.TextField {
    id: field

    // Without a ground and padding, for a field inside a card or a row.
    property bool plain: false
    property string systemImage

    implicitWidth: 180
    implicitHeight: Math.ceil(contentHeight) + topPadding + bottomPadding
    padding: plain ? 0 : 6
    leftPadding: (plain ? 0 : 9) + (systemImage ? symbol.width + 6 : 0)
    rightPadding: plain ? 0 : 9
    verticalAlignment: TextInput.AlignVCenter
    font: Typo.body
    color: Colors.primary
    placeholderTextColor: Colors.tertiary
    selectionColor: Colors.accent
    selectedTextColor: Colors.accentText
    selectByMouse: true
    hoverEnabled: true
    opacity: enabled ? 1 : Colors.disabledOpacity

    Accessible.name: placeholderText

    background: FieldBackground {
        visible: !field.plain
        focused: field.activeFocus
        hovered: field.hovered
    }

    Icon {
        id: symbol

        x: field.plain ? 0 : 9
        anchors.verticalCenter: parent.verticalCenter
        visible: name !== ""
        name: field.systemImage
        color: Colors.tertiary
    }

    Label {
        anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
        visible: field.length === 0 && field.preeditText === ""
        text: field.placeholderText
        font: field.font
        color: field.placeholderTextColor
        horizontalAlignment: field.horizontalAlignment
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

    TextMenuHandler { editor: field }
}
