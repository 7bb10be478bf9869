import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The page's fill as a swatch and a label. A click opens its editor.
PlainButton {
    id: row

    required property Services services
    readonly property int kind: pageFill.kind
    readonly property bool canReset: pageFill.canReset

    function reset() {
        pageFill.reset();
    }

    Layout.fillWidth: true
    horizontalPadding: 8
    verticalPadding: 6
    radius: 8
    fill: Colors.surface
    text: pageFill.label
    tip: "Edit the background fill"
    onClicked: popover.toggle()
    onVisibleChanged: if (!visible) popover.close()

    contentItem: RowLayout {
        spacing: 8

        Item {
            implicitWidth: 26
            implicitHeight: 26

            GradientSwatch {
                anchors.fill: parent
                visible: !picture.isSet
                radius: 6
                from: pageFill.from
                via: pageFill.via
                to: pageFill.to
            }

            PictureView {
                id: thumbnail

                anchors.fill: parent
                visible: picture.isSet
                services: row.services
                source: picture.isSet ? picture.url : ""
                radius: 6
                fillMode: RoundedPicture.Fill
                placeholderColor: Qt.alpha("gray", 0.3)

                Icon {
                    anchors.centerIn: parent
                    visible: thumbnail.hasFailed
                    name: "photo"
                    color: Colors.secondary
                }
            }
        }

        Label {
            Layout.fillWidth: true
            text: row.text
            Accessible.ignored: true
        }

        Icon {
            name: "chevron.down"
            size: 9
            weight: 2.6
            color: Colors.tertiary
        }
    }

    FillState {
        id: pageFill

        services: row.services
        onOpenRequested: popover.open()
    }

    BackgroundWell {
        id: picture

        services: row.services
    }

    Popover {
        id: popover

        width: 260
        edge: Qt.LeftEdge
        // From the top, so that the kinds stay under the pointer when the editor below them changes its height.
        y: -padding

        Loader {
            Layout.fillWidth: true
            active: popover.visible

            sourceComponent: FillPopover {
                services: row.services
                fill: pageFill
                background: picture
            }
        }
    }
}
