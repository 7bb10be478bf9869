import QtQuick
import QtQuick.Layouts
import Drovik.Design

// A scrolling column that grows at its end, such as a log or a conversation.
ScrollView {
    id: feed

    default property alias content: column.data
    property real inset: 0
    property bool animated: true
    readonly property Flickable flickable: contentItem as Flickable
    readonly property real end: Math.max(0, contentHeight - availableHeight)
    // New rows get their height only with the next layout, so the end is followed until the user scrolls.
    property bool followsEnd: false

    function showEnd() {
        followsEnd = true;
        scrolling.to = end;
        if (animated)
            scrolling.restart();
        else
            flickable.contentY = end;
    }

    contentHeight: column.implicitHeight + 2 * inset
    onEndChanged: if (followsEnd) showEnd()

    ColumnLayout {
        id: column

        x: feed.inset
        y: feed.inset
        width: feed.availableWidth - 2 * feed.inset
        spacing: feed.spacing
    }

    Animate {
        id: scrolling

        target: feed.flickable
        property: "contentY"
    }

    Connections {
        target: feed.flickable

        function onMovementStarted() {
            feed.followsEnd = false;
            scrolling.stop();
        }
    }
}
