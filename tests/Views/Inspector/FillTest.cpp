/*
 * Works the inspector's fill section through its controls and checks the editor's three gradient
 * colours, the stored styles and the undo history. A solid fill is three equal colours, so
 * changing the kind or one end rewrites the others, and the middle colour follows as the mix of
 * both ends.
 */
#include "InspectorTest.h"

#include "support/TestPictures.h"

using testing::ElementsAre;

namespace {

class Fill : public InspectorTest {
protected:
    QStringList colours()
    {
        const ResolvedStyle style = editor().resolved();
        return {style.gradFrom, style.gradVia, style.gradTo};
    }

    // Looks inside the popover; controls outside it need ui::click itself.
    static void click(const QString& name) { ui::click({name, ui::item("fillPopover")}); }

    // The three spellings differ in case but are one colour, so the fill must count as solid.
    const QJsonValue red = R"({"home": {"gradFrom": "#FF0000", "gradVia": "#ff0000", "gradTo": "#Ff0000"}})"_json;
};

TEST_F(Fill, GoesFromSolidToGradientAndBackInSingleUndoSteps)
{
    openInspector(red);
    ui::click("FF0000");
    click("Solid");
    EXPECT_TRUE(editor().undoStack().isEmpty());

    click("Gradient");
    // The middle is the average of the ends: FF and BF give DF, 00 and 5C give 2E.
    EXPECT_THAT(colours(), ElementsAre("#FF0000", "#DF2E00", "#BF5C00"));
    click("Direction 45°");
    EXPECT_EQ(editor().resolved().gradAngle, 45);
    click("End colour");
    ui::fill("Hex", "0000ff");
    EXPECT_THAT(colours(), ElementsAre("#FF0000", "#800080", "#0000FF"));
    ui::savePicture("inspector-fill");
    click("Swap the two colours");
    EXPECT_THAT(colours(), ElementsAre("#0000FF", "#800080", "#FF0000"));
    click("Solid");
    EXPECT_THAT(colours(), testing::Each("#0000FF"));
    // The steps are Gradient, the direction, the hex colour, the swap and Solid; choosing which
    // end to edit adds none.
    EXPECT_EQ(editor().undoStack().size(), 5);

    pause();
    ui::drag("shades", {100, 50}, {-30, -10});
    EXPECT_THAT(colours(), testing::Each("#FFFFFF"));
    editor().undo();
    EXPECT_EQ(ui::text("Hex"), "0000FF");
    EXPECT_EQ(editor().redoStack().size(), 1);
}

TEST_F(Fill, AGradientStaysOneWhileItsEndsMeet)
{
    settings.setFlag("debug.fill", true);
    openInspector();
    ui::fill("Hex", editor().resolved().gradTo.mid(1));
    // The ends were equal after the first fill. Had that turned the gradient solid, this edit
    // would have blackened all three colours.
    ui::fill("Hex", "000000");
    EXPECT_THAT(colours(), ElementsAre("#000000", "#004A7F", "#0093fd"));
}

TEST_F(Fill, AResetTakesBackAllThreeColoursInTheLanguageScope)
{
    openInspector(R"({"home": {"gradTo": "#FF0000", "gradAngle": 90}, "home@en": {"gradVia": "#00FF00"}})"_json);
    ui::click("Reset Fill");
    // Only gradTo goes: the angle is not a colour, and the English gradVia belongs to the other
    // scope.
    EXPECT_EQ(storedStyles(), R"({"home": {"gradAngle": 90}, "home@en": {"gradVia": "#00FF00"}})"_json);
    EXPECT_TRUE(ui::disappears("Reset Fill"));

    editor().setStyleScope(StyleScope::locale);
    ui::click("Reset Fill");
    EXPECT_EQ(colours().at(1), ResolvedStyle::resolve({}, {}).gradVia);
    EXPECT_EQ(editor().undoStack().size(), 2);
}

TEST_F(Fill, APictureTakesTheColoursPlaceUntilAnotherKindIsPicked)
{
    openInspector(red);
    ui::click("Edit the background fill");
    click("Image");
    ui::dropFiles("well", {writeFile("sky.png", testPicture())});
    ASSERT_TRUE(ui::appears("Replace"));
    EXPECT_EQ(ui::text("Edit the background fill"), "Image");

    click("Gradient");
    // The picture is removed asynchronously, so the label is waited for before the server is
    // asked.
    EXPECT_TRUE(eventually([&] { return ui::text("Edit the background fill") == "FF0000"; }));
    EXPECT_FALSE(await(client().hasBackground(set, "home", DeviceOS::ios)));
    EXPECT_TRUE(ui::isShown("End colour"));
    // Picking Gradient here shows the end colour but leaves the stored colours untouched, down to
    // their spelling.
    EXPECT_EQ(storedStyles(), red);
}

} // namespace
