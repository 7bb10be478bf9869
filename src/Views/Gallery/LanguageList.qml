import QtQuick
import Drovik.Design
import Drovik.Views

// The rows of a set, one for each language. A row exists only while it is in view or about to be.
ListView {
    id: list

    required property Services services
    required property GalleryState gallery
    readonly property int margin: 24
    readonly property int gap: 16
    // As wide as lets a whole row be seen, within what is still legible and what leaves room for the next language.
    readonly property int cellWidth: {
        const fitting = (width - 2 * margin + gap) / Math.max(1, gallery.pages.length) - gap;
        return Math.max(132, Math.min(fitting, count > 1 ? 176 : 240));
    }

    signal opened(string locale, int position)

    objectName: "languageList"
    model: gallery.languages
    topMargin: 6
    bottomMargin: 16
    cacheBuffer: 500
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    currentIndex: -1
    keyNavigationEnabled: false

    ScrollBar.vertical: ScrollBar {}

    delegate: LanguageRow {
        id: row

        required property var modelData
        required property int index

        width: list.width
        services: list.services
        gallery: list.gallery
        language: modelData
        margin: list.margin
        gap: list.gap
        cellWidth: list.cellWidth
        onOpened: position => list.opened(row.language.code, position)
        onReachedByKeyboard: list.positionViewAtIndex(index, ListView.Contain)
    }

    Connections {
        target: list.gallery

        function onSetChanged() {
            list.contentY = list.originY - list.topMargin;
        }
    }
}
