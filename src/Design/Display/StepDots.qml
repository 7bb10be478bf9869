import QtQuick
import Drovik.Design

// How far a flow of `count` steps has come.
Row {
    id: dots

    property int count
    property int current

    spacing: 7

    Accessible.role: Accessible.Indicator
    Accessible.name: `Step ${current + 1} of ${count}`

    Repeater {
        model: dots.count

        Rectangle {
            required property int index

            width: 7
            height: 7
            radius: 3.5
            color: index === dots.current ? Colors.accent : Qt.alpha(Colors.primary, index < dots.current ? 0.35 : 0.15)

            Behavior on color { AnimateColor {} }
        }
    }
}
