pragma Singleton
import QtQuick
import Drovik.Design

// The measures and colours that the inspector's rows share.
QtObject {
    readonly property color fill: Qt.alpha(Colors.primary, 0.06)
    readonly property font labelFont: Typo.caption
    readonly property real labelWidth: 74
    readonly property real height: 26
}
