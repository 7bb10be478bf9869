import QtQuick
import QtQuick.Layouts
import Drovik.Design

// The small heading above a group, with an optional count or remark at its end.
RowLayout {
    id: section

    property string text
    property string trailing

    spacing: 8

    Label {
        Layout.fillWidth: true
        text: section.text.toUpperCase()
        font: Typo.section
        color: Colors.tertiary
    }

    Label {
        visible: text !== ""
        text: section.trailing
        font: Typo.numeric
        color: Colors.tertiary
    }
}
