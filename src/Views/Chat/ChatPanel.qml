import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The conversation with the AI tool about the page being edited.
ColumnLayout {
    id: panel

    required property Services services
    required property var suggestions
    readonly property bool isPresented: visible && enabled

    function present() {
        if (!isPresented)
            return;
        chatState.lookForTool();
        composer.takeKeyboard();
    }

    objectName: "chatPanel"
    spacing: 0
    onIsPresentedChanged: Qt.callLater(present)
    Component.onCompleted: Qt.callLater(present)

    ChatPanelState {
        id: chatState

        services: panel.services
        onEndChanged: feed.showEnd()
    }

    FeedView {
        id: feed

        objectName: "conversation"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.topMargin: 6
        inset: 16
        spacing: 12

        ChatIntro {
            visible: chatState.isEmpty
            chat: chatState
            suggestions: panel.suggestions
        }

        Repeater {
            model: chatState.messages

            ChatMessage { chat: chatState }
        }

        RowLayout {
            visible: chatState.activity !== ""
            opacity: visible ? 1 : 0
            spacing: 6

            Behavior on opacity { Animate {} }

            Spinner { size: 12 }

            Caption { text: chatState.activity }
        }
    }

    ChatComposer {
        id: composer

        Layout.fillWidth: true
        Layout.margins: 12
        Layout.topMargin: 0
        chat: chatState
    }
}
