import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The screenshots that the app's store listing ships, to look at only.
Item {
    id: view

    required property Services services

    signal opened(int position)

    ListingState {
        id: listing

        services: view.services
    }

    EmptyStateView {
        anchors.fill: parent
        visible: tiles.count === 0
        symbol: "photo.on.rectangle"
        title: "No screenshots on the App Store"
        message: "This app’s listing shows none. Design a set, export it and upload it to the store."

        GlassButton {
            text: "Create a Set…"
            systemImage: "plus"
            prominent: true
            onClicked: view.services.sheets.newSet()
        }
    }

    ScrollView {
        id: scroller

        anchors.fill: parent
        visible: tiles.count > 0

        Column {
            width: scroller.availableWidth
            padding: 24
            spacing: 20

            RowLayout {
                width: grid.width
                spacing: 12

                PictureView {
                    implicitWidth: 40
                    implicitHeight: 40
                    services: view.services
                    source: listing.icon
                    radius: 9
                }

                ColumnLayout {
                    spacing: 2

                    Label {
                        Layout.fillWidth: true
                        text: listing.appName
                        font: Typo.title
                    }

                    Caption {
                        text: listing.summary
                        color: Colors.tertiary
                    }
                }
            }

            Grid {
                id: grid

                readonly property int tileWidth: (width + spacing) / columns - spacing

                width: parent.width - 2 * parent.padding
                columns: Math.max(1, Math.round(width / 220))
                spacing: 16

                Repeater {
                    id: tiles

                    model: listing.thumbnails

                    ScreenshotTile {
                        required property url modelData
                        required property int index

                        objectName: `screenshot ${index + 1}`
                        services: view.services
                        // A listing has screenshots of any shape; until one arrives it is taken for a phone's.
                        pictureSize: Qt.size(grid.tileWidth, Math.round(grid.tileWidth / (picture.aspectRatio || 0.462)))
                        position: index
                        source: modelData
                        onClicked: view.opened(index)
                    }
                }
            }
        }
    }
}
