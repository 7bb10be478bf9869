import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// A colour theme as a small page, with its name below.
PlainButton {
    id: tile

    required property var theme
    property bool current: false

    padding: 3
    radius: 11
    text: theme.name
    fill: Qt.alpha(Colors.accent, current ? 0.16 : 0)
    borderColor: current ? Colors.accent : "transparent"

    Accessible.checked: current

    contentItem: ColumnLayout {
        spacing: 3

        GradientSwatch {
            Layout.fillWidth: true
            implicitHeight: 54
            radius: 8
            from: tile.theme.from
            via: tile.theme.via
            to: tile.theme.to

            Row {
                anchors.centerIn: parent

                Letter { text: "A"; color: tile.theme.title }
                Letter { text: "a"; color: tile.theme.accent }
            }
        }

        Label {
            Layout.fillWidth: true
            text: tile.text
            font: Typo.caption
            color: tile.current ? Colors.primary : Colors.secondary
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }
    }

    component Letter: Label {
        font: Typo.font(17, Font.ExtraBold)
        Accessible.ignored: true
    }
}
