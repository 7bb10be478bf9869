/*
 * Pins where stickers and made layers land on a screenshot: by role, mirrored from page to page,
 * and scaled from one canvas to another.
 */
#include "State/Generation/Pages/StyleLayout.h"

#include "support/Testing.h"

using StyleLayout::Slot;
using testing::ElementsAre;

namespace {

const QSize ios = compositeSize(DeviceOS::ios);

QStringList placesOf(const QList<MadeLayer>& made, int page, QSize canvas = ios)
{
    QStringList places;
    for (const KesmoLayer& layer : StyleLayout::madeLayers(made, page, canvas))
        places += QString("%1 %2,%3 w%4").arg(*layer.name).arg(layer.x).arg(layer.y).arg(layer.w);
    return places;
}

TEST(StyleLayout, StickersAreMirroredOnOddPagesAndScaledToTheCanvas)
{
    EXPECT_EQ(StyleLayout::stickers(7, 0, ios).size(), 5);
    // Odd pages swap sides and turn the angle round. On the canvas below, twice as wide and half
    // as high, the width 78 becomes 156 and the height 74 becomes 37.
    EXPECT_THAT(StyleLayout::stickers(2, 1, ios), ElementsAre(Slot{559, 74, 78, 14}, Slot{61, 88, 72, -12}));
    EXPECT_THAT(StyleLayout::stickers(1, 2, {1242, 672}), ElementsAre(Slot{124, 37, 156, -14}));
}

TEST(StyleLayout, MadeLayersArePlacedByTheirRole)
{
    // Badge widths are held between 140 and 220, and their centres lie 210 apart around the middle
    // at 310.5. Callouts and cards share one series that changes sides, starting on the right on
    // odd pages.
    EXPECT_THAT(placesOf({{"a", 100, "badge"}, {"b", 200, "badge"}, {"c", 900, "badge"}}, 0),
                ElementsAre("Badge 100.5,470 w140", "Badge 310.5,470 w200", "Badge 520.5,470 w220"));
    EXPECT_THAT(placesOf({{"a", 500, "callout"}, {"b", 300, "card"}}, 0),
                ElementsAre("Callout 228,720 w400", "Callout 443,1000 w300"));
    EXPECT_THAT(placesOf({{"a", 300, "callout"}, {"b", 10, "shape"}}, 1),
                ElementsAre("Callout 443,720 w300", "Shape 559,74 w70"));
    EXPECT_THAT(placesOf({{"a", 300, "review"}}, 0, compositeSize(DeviceOS::android)),
                ElementsAre("Review 321,537.411 w351.498"));
}

} // namespace
