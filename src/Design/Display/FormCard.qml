import QtQuick
import QtQuick.Layouts
import Drovik.Design

// A panel of `FormRow`s.
Card {
    Layout.fillWidth: true
    radius: 12
    padding: 0
    spacing: 0
}
