import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The gallery workspace: the active set's pages in every language, or the app's store listing.
FocusScope {
    id: view

    required property Services services

    objectName: "gallery"

    GalleryState {
        id: gallery

        services: view.services
        onImported: message => toast.show(message)
        onExported: message => toast.show(message)
    }

    LightboxState {
        id: lightbox

        services: view.services
        gallery: gallery
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GalleryBanner {
            text: gallery.errorMessage
            tint: Colors.danger
            systemImage: "exclamationmark.triangle.fill"

            IconButton {
                implicitWidth: 24
                iconSize: 11
                systemImage: "xmark"
                tip: "Dismiss"
                onClicked: gallery.dismissError()
            }
        }

        GalleryBanner {
            text: gallery.platformWithScreens && `This set’s screenshots are for ${gallery.platformWithScreens}.`
            tint: Colors.accent
            systemImage: "info.circle"

            GlassButton {
                verticalPadding: 5
                text: `Switch to ${gallery.platformWithScreens}`
                onClicked: gallery.showPlatformWithScreens()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            FocusScope {
                anchors.fill: parent
                // Behind the open lightbox nothing is drawn, and Tab does not lead there.
                visible: lightboxView.opacity < 1
                focus: !lightbox.isOpen

                LanguageList {
                    anchors.fill: parent
                    visible: gallery.kind === GalleryState.Pages
                    services: view.services
                    gallery: gallery
                    viewHeight: view.height
                    onOpened: (locale, position) => lightbox.openPage(locale, position)
                }

                Loader {
                    anchors.fill: parent
                    active: gallery.kind === GalleryState.Listing

                    sourceComponent: AppStoreGallery {
                        services: view.services
                        onOpened: position => lightbox.openListing(position)
                    }
                }

                GalleryEmptyStates {
                    anchors.fill: parent
                    services: view.services
                    kind: gallery.kind
                }

                ProgressPill {
                    objectName: "galleryProgress"
                    anchors { top: parent.top; topMargin: 14; horizontalCenter: parent.horizontalCenter }
                    shown: gallery.isRendering || gallery.isImporting
                    text: gallery.isImporting ? "Adding screenshots…" : gallery.progress
                }
            }

            Lightbox {
                id: lightboxView

                anchors.fill: parent
                services: view.services
                lightbox: lightbox
                pageAspectRatio: gallery.aspectRatio
            }
        }
    }

    ScreenDropArea {
        anchors.fill: parent
        enabled: gallery.kind === GalleryState.Pages || gallery.kind === GalleryState.NoPages
        onFilesDropped: urls => gallery.importScreens(urls)
    }

    SheetLoader {
        shown: gallery.exportQuestion !== ""
        onDismissed: gallery.answerExport(false)

        Alert {
            title: gallery.exportQuestionTitle
            message: gallery.exportQuestion
            confirmText: "Export Anyway"
            onConfirmed: gallery.answerExport(true)
        }
    }

    Toast {
        id: toast

        anchors { bottom: parent.bottom; bottomMargin: 24; horizontalCenter: parent.horizontalCenter }
    }
}
