#include "Views/Shell/WindowPlace.h"

#include <gmock/gmock.h>

namespace {

TEST(WindowPlace, KeepsAWindowWithinTheScreenAndAboveItsMinimum)
{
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

} // namespace
