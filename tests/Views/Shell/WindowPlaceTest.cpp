/*
 * Checks how a saved window rectangle is fitted into a screen area: it is shrunk if too large,
 * widened to the minimum if too small, and then moved inside. The second test adds the window's
 * frame, which takes its share of the area.
 */
#include "Views/Shell/WindowPlace.h"

#include <gmock/gmock.h>

namespace {

TEST(WindowPlace, KeepsAWindowWithinTheScreenAndAboveItsMinimum)
{
    // The area ends at x 1700 and y 1030. A window of 1200 by 800 beyond these edges therefore
    // moves to 500, 230. One widened to 1000 moves left to 700.
    const QRect area(100, 30, 1600, 1000);
    const QSize minimum(1000, 680);
    const struct {
        const char* what;
        QRect saved;
        QRect fitted;
    } cases[]{
        {"as it was", {150, 60, 1200, 800}, {150, 60, 1200, 800}},
        {"beyond the right and bottom edges", {1000, 900, 1200, 800}, {500, 230, 1200, 800}},
        {"beyond the left and top edges", {-500, -20, 1200, 800}, {100, 30, 1200, 800}},
        {"larger than the screen", {0, 0, 3000, 1200}, {100, 30, 1600, 1000}},
        {"smaller than the minimum", {1650, 40, 300, 200}, {700, 40, 1000, 680}},
    };
    for (const auto& [what, saved, fitted] : cases)
        EXPECT_EQ(WindowPlace::fitted(saved, area, minimum), fitted) << what;

    // A screen smaller than the minimum: the minimum holds, at the screen's top left.
    EXPECT_EQ(WindowPlace::fitted({300, 300, 1200, 800}, {0, 0, 800, 600}, minimum), QRect(0, 0, 1000, 680));
}

TEST(WindowPlace, FitsTheFrameAndNotOnlyTheContent)
{
    const QSize minimum(1000, 680);
    // The frame adds 2 to the width and 26 to the height, so an area of 1366 by 768 leaves 1364 by
    // 742 for the content.
    const QMargins frame(1, 22, 1, 4);
    const struct {
        const char* what;
        QRect saved;
        QRect area;
        QRect fitted;
    } cases[]{
        {"from a larger screen to a laptop's", {0, 0, 1440, 940}, {0, 0, 1366, 768}, {0, 0, 1364, 742}},
        {"beyond the right and bottom edges", {500, 300, 1200, 800}, {0, 0, 1600, 1000}, {398, 174, 1200, 800}},
        {"as it was", {10, 10, 1200, 800}, {0, 0, 1600, 1000}, {10, 10, 1200, 800}},
        {"beside a panel", {0, 0, 1366, 768}, {0, 32, 1366, 736}, {0, 32, 1364, 710}},
    };
    for (const auto& [what, saved, area, fitted] : cases) {
        const QRect place = WindowPlace::fitted(saved, area, minimum, frame);
        EXPECT_EQ(place, fitted) << what;
        // The fitted position is the frame's corner and the size is the content's, so the frame is
        // added to the size alone.
        EXPECT_TRUE(area.contains(QRect(place.topLeft(), place.size().grownBy(frame)))) << what;
    }
}

} // namespace
