import QtQuick
import QtQuick.Templates as T
import Drovik.Design

// A number on a track. Act on `moved`, which only the user causes.
T.Slider {
    id: slider

    implicitWidth: 140
    implicitHeight: 20
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Colors.disabledOpacity

    background: Rectangle {
        y: (slider.height - height) / 2
        height: 4
        radius: 2
        color: Colors.outline

        Rectangle {
            width: knob.x + knob.width / 2
            height: parent.height
            radius: 2
            color: Colors.accent
        }
    }

    handle: Rectangle {
        id: knob

        x: slider.visualPosition * (slider.width - width)
        y: (slider.height - height) / 2
        implicitWidth: 14
        implicitHeight: 14
        radius: 7
        color: slider.pressed ? "#ececf2" : "white"
        border.color: slider.hovered || slider.pressed ? Colors.accent : Qt.alpha("black", 0.2)

        Shadow {
            radius: 7
            blur: 3
        }

        FocusRing {
            around: 7
            visible: slider.visualFocus
        }
    }
}
