import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// What the language strip opens: the set's languages, and a searchable list of those that can be added.
ColumnLayout {
    id: choices

    required property LanguageStripState languages

    signal chosen

    spacing: 6

    TextField {
        Layout.fillWidth: true
        focus: true
        font: Typo.font(12)
        systemImage: "magnifyingglass"
        placeholderText: "Search languages"
        onTextEdited: choices.languages.search = text
        onAccepted: if (choices.languages.addFirstFound()) choices.chosen()
    }

    ScrollView {
        id: scroller

        Layout.fillWidth: true
        Layout.maximumHeight: 420

        ColumnLayout {
            width: scroller.availableWidth
            spacing: 2

            Heading { text: "In this set" }

            Repeater {
                model: choices.languages.inSet

                ChoiceRow {
                    isCurrent: modelData.code === choices.languages.activeLocale
                    tip: text
                    onClicked: {
                        choices.languages.activeLocale = modelData.code;
                        choices.chosen();
                    }
                    onMenuRequested: position => {
                        menu.code = modelData.code;
                        menu.popup(mapToItem(choices, position));
                    }
                }
            }

            Divider {
                Layout.topMargin: 4
                Layout.bottomMargin: 4
                visible: others.count > 0
            }

            Heading {
                visible: others.count > 0
                text: "Add a language"
            }

            Repeater {
                id: others

                model: choices.languages.others

                ChoiceRow {
                    trailingImage: "plus"
                    tip: `Add ${text} to this set`
                    onClicked: {
                        choices.languages.add(modelData.code);
                        choices.chosen();
                    }
                }
            }
        }
    }

    Menu {
        id: menu

        property string code

        MenuItem {
            text: "Remove from Set"
            destructive: true
            enabled: choices.languages.inSet.length > 1
            onTriggered: choices.languages.remove(menu.code)
        }
    }

    component Heading: Label {
        leftPadding: 8
        topPadding: 4
        bottomPadding: 2
        font: Typo.font(11, Font.DemiBold)
        color: Colors.secondary
    }

    component ChoiceRow: PopoverRow {
        id: languageRow

        required property var modelData

        objectName: "language:" + modelData.code
        text: modelData.nativeName
        detail: modelData.englishName

        Label {
            text: languageRow.modelData.flag
            font: Typo.font(14)
        }
    }
}
