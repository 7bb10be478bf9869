import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// Takes the page's screenshot from a running simulator or device.
ColumnLayout {
    id: view

    required property Services services
    readonly property int deviceCount: devices.names.length

    spacing: 4

    DeviceCaptureState {
        id: devices

        services: view.services
    }

    RowLayout {
        spacing: 8

        Spinner {
            visible: devices.isLooking
            size: 12
        }

        Caption {
            visible: devices.isLooking || view.deviceCount === 0
            text: devices.isLooking ? "Looking for simulators…" : devices.hint
            color: Colors.tertiary
        }

        QuietButton {
            id: button

            Layout.fillWidth: true
            Layout.maximumWidth: Math.ceil(implicitWidth)
            visible: !devices.isLooking && view.deviceCount > 0
            enabled: !devices.isCapturing
            text: "Capture from " + (view.deviceCount === 1 ? devices.names[0] : "Simulator")
            systemImage: "camera.viewfinder"
            onClicked: view.deviceCount === 1 ? devices.capture(0) : menu.openBelow(button)

            Menu {
                id: menu

                MenuItems {
                    menu: menu
                    model: devices.names

                    MenuItem {
                        required property int index
                        required property string modelData

                        text: modelData
                        onTriggered: devices.capture(index)
                    }
                }
            }
        }

        Spacer { visible: button.visible }

        Spinner {
            visible: devices.isCapturing
            size: 12
        }

        IconButton {
            implicitWidth: 24
            iconSize: 11
            systemImage: "arrow.clockwise"
            tip: "Look for simulators again"
            onClicked: devices.look()
        }
    }

    Caption {
        visible: view.deviceCount > 0
        text: devices.caption
        color: Colors.tertiary
    }

    Caption {
        visible: text !== ""
        text: devices.error
        color: Colors.danger
    }
}
