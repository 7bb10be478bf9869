pragma Singleton
import QtQuick
import Drovik.Design

// The colours, in light and dark. (The name Palette is taken by QtQuick.)
QtObject {
    readonly property bool isDark: Appearance.isDark

    readonly property color accent: Appearance.accent
    readonly property color accentText: "white"
    readonly property color danger: isDark ? "#ff5f57" : "#e0342b"
    readonly property color warning: isDark ? "#ffa630" : "#c96a00"
    readonly property color success: isDark ? "#3dd068" : "#1f9a48"

    // Text and icons, from the most to the least important.
    readonly property color primary: isDark ? "#f1f1f5" : "#1b1b22"
    readonly property color secondary: Qt.alpha(primary, 0.66)
    readonly property color tertiary: Qt.alpha(primary, 0.48)
    readonly property color quaternary: Qt.alpha(primary, 0.32)

    // Opaque grounds: the window, its side columns, and what floats above them.
    readonly property color canvas: isDark ? "#19191d" : "#f7f7f9"
    readonly property color panel: isDark ? "#212126" : "#efeff3"
    readonly property color raised: isDark ? "#2a2a30" : "#ffffff"

    // Tints that work on every ground.
    readonly property color surface: Qt.alpha(primary, 0.05)
    readonly property color hairline: Qt.alpha(primary, 0.08)
    readonly property color outline: Qt.alpha(primary, 0.14)
    readonly property color control: isDark ? Qt.alpha(primary, 0.08) : "#ffffff"
    readonly property color field: isDark ? Qt.alpha("black", 0.22) : "#ffffff"
    readonly property color shadow: Qt.alpha("#0a0a18", isDark ? 0.5 : 0.18)
    readonly property color scrim: Qt.alpha("#0a0a12", isDark ? 0.5 : 0.28)

    readonly property real disabledOpacity: 0.42
}
