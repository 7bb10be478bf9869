import QtQuick
import QtQuick.Layouts
import Drovik.Design

// The text field of a `FormRow`. It takes clicks over the row's whole height.
TextField {
    Layout.fillWidth: true
    implicitHeight: 44
    plain: true
}
