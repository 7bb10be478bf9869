import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Drovik.Design

// A modal panel in the middle of the window. Its children are laid out in a column, which scrolls between the header
// and the footer when the window is too low for it. Show it with a `SheetLoader`.
T.Popup {
    id: sheet

    default property alias content: body.data
    property string title
    property string subtitle
    // A column under the title, and the row of buttons.
    property alias header: headerColumn.data
    property alias footer: footerRow.data
    property bool footerDivider: true
    // A failure, shown above the footer.
    property string error
    property real preferredWidth: 460
    // 0 follows the content.
    property real preferredHeight: 0
    // What a child that scrolls by itself would like on top of that. It gets as much as the window leaves.
    property real flexibleHeight: 0
    // The room around the header, the content and the footer.
    property real inset: 20
    property real contentInset: inset
    // The content stands in the middle, at most this wide.
    property real columnWidth: Infinity
    // What Return clicks.
    property T.AbstractButton defaultButton
    property bool closesOnEscape: true
    property bool showsCloseButton: false
    property string closeTip: "Cancel (Esc)"
    // The height at which nothing would scroll, and the most that the window allows.
    readonly property real neededHeight: frame.implicitHeight
    readonly property real maximumHeight: (T.Overlay.overlay?.height ?? Infinity) - 32

    // Esc was pressed, whether or not it closes the sheet.
    signal escaped

    function clickDefaultButton() {
        if (defaultButton?.enabled && defaultButton.visible)
            defaultButton.clicked();
    }

    // As far down as the window makes necessary, at most.
    function scrollTo(y: real) {
        (scroller.contentItem as Flickable).contentY = Math.max(0, Math.min(y, neededHeight - maximumHeight));
    }

    anchors.centerIn: T.Overlay.overlay
    width: Math.min(preferredWidth, (T.Overlay.overlay?.width ?? Infinity) - 32)
    height: Math.min((preferredHeight || frame.implicitHeight) + flexibleHeight, maximumHeight)
    spacing: 14
    modal: true
    focus: true
    closePolicy: T.Popup.NoAutoClose

    contentItem: FocusScope {
        focus: true

        Accessible.role: Accessible.Dialog
        Accessible.name: sheet.title
        // A modal popup does not hold back the shortcuts of closed menus. Only Quit and Settings may pass.
        Keys.onShortcutOverride: event => event.accepted = event.key !== Qt.Key_Q && event.key !== Qt.Key_Comma
        Keys.onReturnPressed: sheet.clickDefaultButton()
        Keys.onEnterPressed: sheet.clickDefaultButton()
        Keys.onEscapePressed: {
            sheet.escaped();
            if (sheet.closesOnEscape)
                sheet.close();
        }

        ColumnLayout {
            id: frame

            anchors.fill: parent
            spacing: 0

            ColumnLayout {
                id: headerColumn

                Layout.margins: sheet.inset
                Layout.bottomMargin: 0
                Layout.fillHeight: false
                visible: sheet.title !== "" || children.length > 2
                spacing: 5

                Caption {
                    visible: text !== ""
                    text: sheet.title
                    font: Typo.title
                    color: Colors.primary
                }

                Caption {
                    visible: text !== ""
                    text: sheet.subtitle
                    font: Typo.font(12)
                }
            }

            ScrollView {
                id: scroller

                readonly property real margin: body.implicitHeight > 0 ? sheet.contentInset : 0

                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitHeight: body.implicitHeight + 2 * margin
                contentHeight: Math.max(implicitHeight, height)
                barInset: 10
                // A scroll view is a focus scope: this lets a field in it ask for the keyboard with `focus: true`.
                focus: true

                ColumnLayout {
                    id: body

                    x: Math.round((scroller.width - width) / 2)
                    y: scroller.margin
                    width: Math.min(sheet.columnWidth, scroller.width - 2 * sheet.contentInset)
                    height: scroller.contentHeight - 2 * scroller.margin
                    spacing: sheet.spacing
                }
            }

            Notice {
                objectName: "sheetError"
                Layout.alignment: Qt.AlignHCenter
                Layout.margins: sheet.inset
                Layout.topMargin: scroller.margin > 0 ? 0 : 8
                Layout.bottomMargin: 10
                Layout.maximumWidth: sheet.columnWidth
                // Centred under a centred column.
                Layout.fillWidth: sheet.columnWidth === Infinity
                Layout.fillHeight: false
                text: sheet.error
            }

            Divider { visible: footerRow.visible && sheet.footerDivider }

            RowLayout {
                id: footerRow

                Layout.margins: sheet.inset
                Layout.topMargin: sheet.footerDivider ? 14 : scroller.margin > 0 ? 0 : sheet.inset
                Layout.bottomMargin: sheet.footerDivider ? 14 : sheet.inset
                Layout.fillHeight: false
                visible: children.length > 0
                spacing: 8
            }
        }

        // The edge at which scrolled content leaves.
        Divider {
            y: scroller.y
            width: parent.width
            visible: headerColumn.visible && (scroller.contentItem as Flickable).contentY > 0
        }

        IconButton {
            anchors { top: parent.top; right: parent.right; margins: 14 }
            visible: sheet.showsCloseButton
            implicitWidth: 26
            radius: 13
            systemImage: "xmark"
            iconSize: 11
            fill: Qt.alpha(Colors.primary, 0.07)
            tip: sheet.closeTip
            onClicked: sheet.close()
        }
    }

    background: Surface {
        radius: 16
        elevation: 36
    }

    T.Overlay.modal: Rectangle { color: Colors.scrim }

    enter: Transition {
        Animate { property: "opacity"; from: 0; to: 1; motion: Motion.workspace }
    }
}
