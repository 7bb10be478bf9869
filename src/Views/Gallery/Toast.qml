import QtQuick
import Drovik.Design

// A message that floats over the gallery for a few seconds.
Surface {
    id: toast

    function show(message: string) {
        label.text = message;
        stay.restart();
    }

    implicitWidth: label.implicitWidth + 32
    implicitHeight: 34
    radius: height / 2
    opacity: stay.running ? 1 : 0
    visible: opacity > 0
    transform: Translate { y: (1 - toast.opacity) * 12 }

    Accessible.role: Accessible.AlertMessage
    Accessible.name: label.text

    Behavior on opacity { Animate { motion: Motion.arrive } }

    Label {
        id: label

        anchors.centerIn: parent
        font: Typo.control
    }

    Timer {
        id: stay

        interval: 6000
    }
}
