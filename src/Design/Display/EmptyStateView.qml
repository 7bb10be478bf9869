import QtQuick
import QtQuick.Layouts
import Drovik.Design

// Fills a place that has nothing to show, and says what to do next. Its children form a row of actions.
Item {
    id: view

    property string symbol
    property string title
    property string message
    default property alias actions: actionRow.data

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: 320
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        anchors.centerIn: parent
        width: Math.min(320, view.width)
        spacing: 4

        Icon {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 8
            name: view.symbol
            size: 26
            weight: 1.4
            color: Colors.quaternary
        }

        Caption {
            text: view.title
            font: Typo.title
            horizontalAlignment: Text.AlignHCenter
        }

        Caption {
            visible: text !== ""
            text: view.message
            color: Colors.tertiary
            horizontalAlignment: Text.AlignHCenter
        }

        RowLayout {
            id: actionRow

            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            visible: children.length > 0
            spacing: 8
        }
    }
}
