import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// One language of the set: its name, its Export menu and its pages.
Item {
    id: view

    required property Services services
    required property GalleryState gallery
    required property var language
    required property int margin
    required property int gap
    required property int cellWidth

    signal opened(int position)
    signal reachedByKeyboard

    objectName: `row ${language.code}`
    implicitHeight: strip.y + strip.height

    LanguageRowState {
        id: row

        services: view.services
        gallery: view.gallery
        locale: view.language.code
    }

    RowLayout {
        id: header

        anchors { left: parent.left; right: parent.right; margins: view.margin }
        y: 14
        height: 26
        spacing: 8

        Label {
            text: view.language.flag
            font: Typo.font(17)
            Accessible.ignored: true
        }

        Label {
            text: view.language.nativeName
            font: Typo.forText(Typo.title, text)
        }

        Label {
            Layout.fillWidth: true
            Layout.topMargin: 2
            text: view.language.englishName
            font: Typo.font(12)
            horizontalAlignment: Text.AlignLeft
            color: Colors.tertiary
        }

        QuietButton {
            id: exportButton

            text: "Export"
            systemImage: "square.and.arrow.down"
            busy: row.isExporting
            enabled: row.canExport
            onVisualFocusChanged: if (visualFocus) view.reachedByKeyboard()
            onClicked: {
                exportMenu.active = true;
                (exportMenu.item as Menu).openBelow(exportButton);
            }

            Accessible.name: `Export ${view.language.nativeName}`

            // Made on first use: rows come and go as the gallery scrolls.
            Loader {
                id: exportMenu

                active: false

                sourceComponent: Menu {
                    MenuItem { text: "This Language as Zip…"; onTriggered: row.exportLanguage() }
                    MenuItem { text: "All Languages as Zip…"; onTriggered: row.exportAllLanguages() }
                }
            }
        }
    }

    PageStrip {
        id: strip

        anchors { left: parent.left; right: parent.right; top: header.bottom }
        services: view.services
        row: row
        pages: view.gallery.pages
        margin: view.margin
        gap: view.gap
        cellSize: Qt.size(view.cellWidth, Math.round(view.cellWidth / view.gallery.aspectRatio))
        onOpened: position => view.opened(position)
        onReachedByKeyboard: view.reachedByKeyboard()
    }
}
