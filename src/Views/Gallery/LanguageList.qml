import QtQuick
import Drovik.Design
import Drovik.Views

// The rows of a set, one for each language. A row exists only while it is in view or about to be.
ListView {
    id: list

    required property Services services
    required property GalleryState gallery
    // The whole gallery's, so that the pages keep their size when a banner comes.
    required property real viewHeight
    readonly property int margin: 24
    readonly property int gap: 16
    // What a row needs besides its pictures: the language above them and the labels below.
    readonly property int rowTrimmings: 96
    // As large as lets two whole rows be seen, but never too small to read.
    readonly property int cellWidth: {
        const fitsAcross = (width - 2 * margin + gap) / Math.max(1, gallery.pages.length) - gap;
        const fitsDown = ((viewHeight - topMargin) / (count > 1 ? 2 : 1.05) - rowTrimmings) * gallery.aspectRatio;
        return Math.min(Math.max(100, fitsAcross), Math.max(132, fitsDown), 260);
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
