/*
 * Checks how layers move and scale with the phone when its box changes, and which layers stay
 * where they were.
 */
#include "State/Chat/LayoutFollow.h"
#include "support/Testing.h"

namespace {

const QRectF phone(100, 200, 400, 800);

QRectF around(double x)
{
    return {x - 10, 590, 20, 20};
}

} // namespace

TEST(LayoutFollow, CarriesOnlyTheLayersThatSatOnThePhone)
{
    const LayoutFollow::Snapshot before{phone,
                                        {{"on", around(200)},
                                         {"left edge", around(92)},
                                         {"beside", around(90)},
                                         {"right edge", around(508)},
                                         {"placed", around(200)}}};
    QList<KesmoLayer> layers;
    for (const char* id : {"on", "left edge", "beside", "right edge", "placed", "new"})
        layers.append({.id = id, .x = 200, .y = 600, .w = 80});
    layers[0].size = 30;
    const QList<KesmoLayer> untouched = layers.mid(2);

    // A shift of 0.4 and a taller phone of the same width carry nothing.
    EXPECT_EQ(LayoutFollow::carry(layers, before, {100.4, 200.4, 400, 830}, {}), 0);
    // The width halves, so the scale is 0.5 around the phone's centre, which goes from (300, 600)
    // to (210, 500): x becomes 210 + (200 - 300) * 0.5 = 160.
    EXPECT_EQ(LayoutFollow::carry(layers, before, {110, 200, 200, 600}, {"placed"}), 2);
    EXPECT_EQ(layers[0], (KesmoLayer{.id = "on", .x = 160, .y = 500, .w = 40, .size = 15}));
    EXPECT_EQ(layers[1].size, std::nullopt);
    EXPECT_EQ(layers.mid(2), untouched);
}
