import QtQuick

// Text that is shown as it is: what looks like HTML is not taken for it.
Text {
    textFormat: Text.PlainText
}
