import QtQuick
import QtQuick.Layouts
import Drovik.Design

// A titled group of rows. A `collapsible` one shows them while `expanded`, and asks its owner to change that.
ColumnLayout {
    id: section

    property string title
    property bool collapsible: false
    property bool expanded: true
    default property alias rows: body.data

    signal toggled

    Layout.fillWidth: true
    objectName: title
    spacing: 8

    Accessible.role: Accessible.Grouping
    Accessible.name: title

    Divider { Layout.bottomMargin: 4 }

    SectionLabel {
        visible: !section.collapsible
        text: section.title
    }

    PlainButton {
        Layout.fillWidth: true
        Layout.margins: -4
        visible: section.collapsible
        padding: 4
        tip: (section.expanded ? "Hide " : "Show ") + section.title
        onClicked: section.toggled()

        contentItem: RowLayout {
            SectionLabel { text: section.title }

            Icon {
                name: section.expanded ? "chevron.down" : "chevron.right"
                size: 10
                color: Colors.tertiary
            }
        }
    }

    ColumnLayout {
        id: body

        visible: section.expanded
        spacing: 7
    }
}
