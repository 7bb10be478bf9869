import QtQuick
import QtQuick.Templates as T
import Drovik.Design

// How much of a job is done, from 0 to 1.
T.ProgressBar {
    id: bar

    property color color: Colors.accent

    implicitWidth: 160
    implicitHeight: 5

    background: Rectangle {
        radius: height / 2
        color: Colors.outline
    }

    contentItem: Item {
        Rectangle {
            width: bar.position * parent.width
            height: parent.height
            radius: height / 2
            color: bar.color

            Behavior on width { Animate { motion: Motion.flow } }
        }
    }
}
