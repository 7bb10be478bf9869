import QtQuick
import Drovik.Design

// `Animate` for a colour.
ColorAnimation {
    property Timing motion: Motion.snap

    duration: motion.duration
    easing: motion.easing
}
