import QtQuick
import QtQuick.Layouts
import Drovik.Design

// Asks for a new name, starting from the present one.
Alert {
    property alias name: field.text

    confirmText: "Rename"
    onAboutToShow: field.selectAll()

    TextField {
        id: field

        Layout.fillWidth: true
        placeholderText: "Name"
        focus: true
    }
}
