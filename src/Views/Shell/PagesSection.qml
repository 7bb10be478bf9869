import QtQuick
import QtQuick.Layouts
import Drovik.Design
import Drovik.Views

// The sidebar's list of the active set's pages, with their menu.
ColumnLayout {
    id: section

    required property SidebarState sidebar
    required property SheetPresenter sheets
    // The entry of `sidebar.pages` that the menu was last opened on.
    property var subject: ({ id: "", label: "" })

    spacing: 0

    SidebarHeading {
        text: "Pages"
        trailing: section.sidebar.pages.length
    }

    Repeater {
        model: section.sidebar.pages

        SidebarRow {
            id: row

            required property var modelData

            objectName: "page:" + modelData.label
            text: modelData.label
            active: modelData.id === section.sidebar.activePage
            onClicked: section.sidebar.activePage = modelData.id
            onMenuRequested: position => {
                section.subject = modelData;
                menu.popup(mapToItem(section, position));
            }

            mark: Rectangle {
                anchors.centerIn: parent
                width: 6
                height: 6
                radius: 3
                color: row.active ? Colors.accentText : Qt.alpha(Colors.primary, 0.24)
            }

            Icon {
                id: sourceMark

                readonly property bool isCode: row.modelData.source === "html"

                visible: row.modelData.source !== "builtin"
                name: isCode ? "chevron.left.forwardslash.chevron.right" : "photo"
                size: 10
                color: row.trailingColor

                Tip { text: sourceMark.isCode ? "Your code (MCP)" : "Uploaded screenshot" }
            }
        }
    }

    WideActionButton {
        visible: section.sidebar.canAddPage
        text: "Add Page"
        systemImage: "plus"
        tip: section.sidebar.addPageTip
        onClicked: section.sheets.addPage()
    }

    Menu {
        id: menu

        MenuItem { text: "Rename…"; onTriggered: renaming.shown = true }
        MenuItem {
            text: "Use This Background on All Pages"
            enabled: section.sidebar.canShareBackground
            onTriggered: section.sidebar.shareBackground(section.subject.id)
        }
        MenuSeparator {}
        MenuItem {
            text: "Remove from Set"
            destructive: true
            enabled: section.sidebar.pages.length > 1
            onTriggered: section.sidebar.removePage(section.subject.id)
        }
    }

    SheetLoader {
        id: renaming

        onDismissed: shown = false

        RenameAlert {
            title: "Rename page"
            name: section.subject.label
            onConfirmed: section.sidebar.renamePage(section.subject.id, name)
        }
    }
}
