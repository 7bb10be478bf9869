import QtQuick
import Drovik.Design

// A question or a message that must be answered. Without `confirmText` it has only the button that closes it.
Sheet {
    id: alert

    property alias message: alert.subtitle
    property string confirmText
    property string cancelText: confirmText ? "Cancel" : "OK"
    // Return never confirms what is destructive.
    property bool destructive: false

    signal confirmed

    preferredWidth: 360
    footerDivider: false
    defaultButton: !confirmText ? cancel : destructive ? null : confirm

    footer: [
        Spacer {},
        PushButton {
            id: cancel

            text: alert.cancelText
            prominent: !alert.confirmText
            onClicked: alert.close()
        },
        PushButton {
            id: confirm

            visible: text !== ""
            text: alert.confirmText
            prominent: true
            destructive: alert.destructive
            onClicked: {
                alert.confirmed();
                alert.close();
            }
        }
    ]
}
