import QtQuick
import QtQuick.Layouts
import Drovik.Design

// Small explanatory text that wraps at the width of its layout.
Label {
    Layout.fillWidth: true
    font: Typo.caption
    color: Colors.secondary
    wrapMode: Text.Wrap
    lineHeight: 1.12
}
