import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// Where the app being edited runs.
FormCard {
    id: card

    required property EditAppState form

    FormRow {
        last: true

        Chip { os: "ios"; systemImage: "iphone"; text: "iOS" }
        Chip { os: "android"; systemImage: "candybarphone"; text: "Android" }
        Spacer {}
    }

    component Chip: PlainButton {
        id: chip

        property string os
        readonly property bool chosen: card.form.platforms.includes(os)

        objectName: "platform:" + os
        implicitHeight: 28
        horizontalPadding: 12
        radius: 14
        foreground: chosen ? Colors.accent : Colors.secondary
        fill: chosen ? Qt.alpha(Colors.accent, 0.12) : Colors.surface
        borderColor: chosen ? Qt.alpha(Colors.accent, 0.6) : Qt.alpha(Colors.primary, 0.1)
        tip: chosen && card.form.platforms.length === 1 ? "An app needs at least one platform" : ""
        onClicked: card.form.togglePlatform(os)

        Accessible.checkable: true
        Accessible.checked: chosen

        contentItem: RowLayout {
            spacing: 6

            Icon { name: chip.systemImage; color: chip.foreground }
            Label { text: chip.text; font: chip.font; color: chip.foreground }
            Icon { visible: chip.chosen; name: "checkmark"; size: 10; weight: 3; color: chip.foreground }
        }
    }
}
