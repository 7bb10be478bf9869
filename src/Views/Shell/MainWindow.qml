import QtQuick
import Drovik.Design
import Drovik.Views

Window {
    id: window

    required property ShellState shell

    width: 1440
    height: 940
    minimumWidth: 1000
    minimumHeight: 680
    visible: true
    title: shell.title

    Label {
        anchors.centerIn: parent
        text: window.shell.title
    }
}
