/*
 * Checks the colour picker's state and its HSB conversions. Drags and typed digits go in, edited
 * reports a hex colour, and the fixture hands that straight back through setHex, as a host would.
 */
#include "Views/Inspector/Fill/ColorPickerState.h"

#include "support/Testing.h"

using testing::ElementsAre;

namespace {

/// A picker whose host stores what it reports, and hands that back.
class ColorPicker : public testing::Test {
protected:
    ColorPicker()
    {
        // Since setHex is called from within the signal, it must not report again, or the two
        // would call each other endlessly.
        QObject::connect(&picker, &ColorPickerState::edited, [this](const QString& colour) {
            reported.append(colour);
            picker.setHex(colour);
        });
    }

    ColorPickerState picker;
    QStringList reported;
};

TEST(HSBColor, WritesTheDigitsThatItRead)
{
    for (int rgb = 0; rgb <= 0xFFFFFF; rgb += 251) {
        const QString hex = QColor(QRgb(rgb)).name().toUpper();
        ASSERT_EQ(HSBColor::fromHex(hex).hex(), hex);
    }
    EXPECT_EQ(HSBColor::fromHex("no colour"), HSBColor());
    // Channels are averaged and halves round up: 255 and 0 give 127.5, so 80, and 0 and 1 give 01.
    EXPECT_EQ(HSBColor::mix("#f00", "#000102"), "#800101");
}

TEST_F(ColorPicker, FollowsItsHostWithoutReportingBack)
{
    picker.setHex("#00f");
    EXPECT_EQ(picker.hexText(), "0000FF");
    EXPECT_NEAR(picker.hue(), 2.0 / 3, 0.001);
    picker.setHex("junk");
    EXPECT_EQ(picker.hexText(), "000000");
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(ColorPicker, KeepsItsHueThroughBlackAndGrey)
{
    picker.setHex("#00FF00");
    // Values are held within 0 to 1, so 7 counts as the bottom edge, which is black. Black and
    // grey carry no hue, so the green must survive the host handing them back.
    picker.dragSquare(0.5, 7);
    picker.dragSquare(-1, 0.5);
    picker.dragSquare(1, 0);
    picker.dragSquare(0, 0);
    picker.dragHue(0.5);
    picker.dragSquare(2, qQNaN());
    picker.dragSquare(1, -1);
    EXPECT_THAT(reported, ElementsAre("#000000", "#808080", "#00FF00", "#FFFFFF", "#FFFFFF", "#000000", "#00FFFF"));
}

TEST_F(ColorPicker, TakesSixTypedDigitsOnly)
{
    for (const char* ignored : {"abc", "zzzzzz", "#abcde"}) {
        picker.typeHex(ignored);
        picker.applyHex();
    }
    picker.typeHex("1a2b3c");
    EXPECT_EQ(picker.hexText(), "1a2b3c");
    // The leading space and # make this more than six plain digits, so it waits for applyHex.
    picker.typeHex(" #4d5e6f");
    EXPECT_THAT(reported, ElementsAre("#1A2B3C"));
    picker.applyHex();
    EXPECT_THAT(reported, ElementsAre("#1A2B3C", "#4D5E6F"));
}

} // namespace
