import QtQuick
import Drovik.Design

// An action that stands as a row of the sidebar.
SidebarRow {
    foreground: Colors.accent
    markColor: Colors.accent
    hoverFill: Qt.alpha(Colors.accent, 0.16)
}
