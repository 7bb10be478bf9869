import QtQuick
import QtQuick.Layouts
import Drovik.Design

// A small icon and a wrapping sentence in one colour: a failure, a warning or a hint. Hidden while it has no text.
RowLayout {
    id: notice

    property string text
    property string systemImage: "exclamationmark.triangle.fill"
    property color color: Colors.danger
    // 0 shows the text whole.
    property int maximumLineCount: 0

    visible: text !== ""
    spacing: 6

    Icon {
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 1
        name: notice.systemImage
        size: 10
        color: notice.color
    }

    Caption {
        text: notice.text
        color: notice.color
        maximumLineCount: notice.maximumLineCount || undefined
        elide: notice.maximumLineCount ? Text.ElideRight : Text.ElideNone
    }
}
