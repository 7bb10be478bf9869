import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// Asks whether to delete an app, and what is to become of its sets.
Sheet {
    id: alert

    required property EditAppState form
    readonly property bool hasSets: form.ownedSets > 0

    function confirm(withSets) {
        form.deleteApp(withSets);
        close();
    }

    preferredWidth: 320
    spacing: 8
    title: form.deleteTitle
    subtitle: form.deleteMessage

    PushButton {
        Layout.fillWidth: true
        text: alert.hasSets ? alert.form.deleteWithSetsText : "Delete App"
        prominent: true
        destructive: true
        onClicked: alert.confirm(alert.hasSets)
    }

    PushButton {
        Layout.fillWidth: true
        visible: alert.hasSets
        text: "Delete App, Keep Sets"
        onClicked: alert.confirm(false)
    }

    PushButton {
        Layout.fillWidth: true
        text: "Cancel"
        onClicked: alert.close()
    }
}
