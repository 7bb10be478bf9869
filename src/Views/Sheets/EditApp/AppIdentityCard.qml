import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// An app's name, developer and store listing: fields while it is unlisted, and the store's word once it is listed.
FormCard {
    id: card

    required property EditAppState form

    FormRow {
        label: "Name"

        OwnField {
            placeholderText: "App name"
            text: card.form.name
            onTextEdited: card.form.name = text
        }

        ListedText { text: card.form.name }
    }

    FormRow {
        label: "Developer"

        OwnField {
            placeholderText: "Optional"
            text: card.form.developer
            onTextEdited: card.form.developer = text

            Accessible.name: "Developer"
        }

        ListedText { text: card.form.developer || "—" }
    }

    FormRow {
        label: "App Store"
        last: true

        OwnField {
            placeholderText: "Paste its link once released"
            text: card.form.link
            onTextEdited: card.form.link = text

            Accessible.name: "App Store link"
            Keys.onReturnPressed: card.form.linkToStore()
            Keys.onEnterPressed: card.form.linkToStore()
        }

        SmallButton {
            visible: card.form.isUnlisted && card.form.hasLink
            enabled: !card.form.isLinking
            text: card.form.isLinking ? "Linking…" : "Link"
            onClicked: card.form.linkToStore()
        }

        PlainButton {
            id: listing

            Layout.leftMargin: -6
            visible: !card.form.isUnlisted && card.form.hasListing
            horizontalPadding: 6
            verticalPadding: 4
            text: "View Listing"
            onClicked: card.form.openListing()

            Accessible.role: Accessible.Link

            contentItem: RowLayout {
                spacing: 4

                Label { text: listing.text; color: Colors.accent }
                Icon { name: "arrow.up.right"; size: 10; weight: 2.6; color: Colors.accent }
            }
        }

        ListedText { text: card.form.hasListing ? "" : "Listed" }
    }

    component OwnField: FormField {
        visible: card.form.isUnlisted
        // A hidden field would keep the keyboard.
        enabled: card.form.isUnlisted
    }

    component ListedText: Label {
        Layout.fillWidth: true
        visible: !card.form.isUnlisted
        color: Colors.secondary
    }
}
