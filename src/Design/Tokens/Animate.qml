import QtQuick
import Drovik.Design

// Animates a number with one of the timings of `Motion`: `Behavior on x { Animate { motion: Motion.flow } }`.
NumberAnimation {
    property Timing motion: Motion.snap

    duration: motion.duration
    easing: motion.easing
}
