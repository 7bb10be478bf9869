import QtQuick
import QtQuick.Layouts
import Drovik.Design

// Ends a row, and takes back the row's value. While disabled it is unseen but keeps its place, so that nothing jumps.
IconButton {
    required property string subject

    Layout.rightMargin: -4
    implicitWidth: 20
    opacity: enabled ? 1 : 0
    systemImage: "arrow.counterclockwise"
    iconSize: 10
    tip: "Reset " + subject
}
