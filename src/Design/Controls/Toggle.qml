import QtQuick
import QtQuick.Templates as T
import Drovik.Design

// What check boxes, radio buttons and switches share: an `indicator` and a text beside it.
T.AbstractButton {
    id: toggle

    property string tip

    implicitWidth: implicitIndicatorWidth + (text ? spacing + label.implicitWidth : 0)
    implicitHeight: Math.max(implicitIndicatorHeight, label.implicitHeight)
    leftPadding: implicitIndicatorWidth + spacing
    spacing: 8
    checkable: true
    font: Typo.body
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Colors.disabledOpacity

    Accessible.role: Accessible.CheckBox

    contentItem: Label {
        id: label

        text: toggle.text
        font: toggle.font
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

    // On an item of its own, as in `PlainButton`.
    Item {
        anchors.fill: parent

        Tip { text: toggle.tip }
    }
}
