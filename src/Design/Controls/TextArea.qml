import QtQuick
import QtQuick.Templates as T
import Drovik.Design

// Several lines of text to edit. It grows with its text; inside a `ScrollView` it scrolls instead.
T.TextArea {
    id: area

    // Without a ground and padding, for an area inside a card or a row.
    property bool plain: false
    property int minimumLines: 1

    implicitWidth: 180
    implicitHeight: Math.ceil(Math.max(contentHeight, minimumLines * metrics.lineSpacing)) + topPadding + bottomPadding
    padding: plain ? 0 : 6
    leftPadding: plain ? 0 : 9
    rightPadding: leftPadding
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    font: Typo.body
    color: Colors.primary
    placeholderTextColor: Colors.tertiary
    selectionColor: Colors.accent
    selectedTextColor: Colors.accentText
    selectByMouse: true
    hoverEnabled: true
    opacity: enabled ? 1 : Colors.disabledOpacity

    Accessible.name: placeholderText
    Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
    Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)

    background: FieldBackground {
        visible: !area.plain
        focused: area.activeFocus
        hovered: area.hovered
    }

    EmojiLettering { document: area.textDocument }

    FontMetrics {
        id: metrics

        font: area.font
    }

    Label {
        x: area.leftPadding
        y: area.topPadding
        width: area.width - area.leftPadding - area.rightPadding
        height: area.height - area.topPadding
        visible: area.length === 0 && area.preeditText === ""
        text: area.placeholderText
        font: area.font
        color: area.placeholderTextColor
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }

    TextMenuHandler { editor: area }
}
