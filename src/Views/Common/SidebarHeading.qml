import QtQuick
import QtQuick.Layouts
import Drovik.Design

// The heading of a section of the sidebar.
SectionLabel {
    Layout.leftMargin: 16
    Layout.rightMargin: 16
    Layout.topMargin: 14
    Layout.bottomMargin: 5
}
