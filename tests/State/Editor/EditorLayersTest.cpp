/*
 * Exercises the layers of a page: adding, copying, stacking, uploading stickers, naming and
 * selecting them. The tests act through the editor and then compare its selection, stack and undo
 * history with the stored styles. The LayerRules and CanvasRects tests need no editor and check
 * plain functions. Several tests read storedStyles() right after an edit and rely on it to return
 * that edit.
 */
#include "State/Editor/LayerRules.h"
#include "Support/JsonDecoding.h"
#include "support/TestPictures.h"
#include "support/state/EditorTest.h"

namespace {

using EditorLayers = EditorTest;

/// "a|bc": the layer a lies behind the phone, b and c in front of it.
QString spelled(const QList<StackItem>& items)
{
    QString text;
    // The item without a layer id stands for the phone and becomes the bar.
    for (const StackItem& item : items)
        text += item.layerId.value_or("|");
    return text;
}

} // namespace

TEST_F(EditorLayers, AddsCopiesRenamesAndDeletesWithOneUndoStepEach)
{
    storeStyles(R"({"home": {"titleColor": "#123456"}})"_json);
    const QString id = editor.addTextLayer();
    editor.duplicateLayer(id);
    const QString copy = editor.selectedLayer().value().id;
    editor.renameLayer(copy, " Copy\t");
    editor.deleteLayer(id);

    // The copy keeps the colour that the new text took from the title, and its name is stored
    // without the space and the tab.
    QJsonObject expected = R"({"kind": "text", "text": "Your text", "x": 335, "y": 427, "w": 373, "size": 44,
                               "color": "#123456", "name": "Copy"})"_json.toObject();
    expected["id"] = copy;
    EXPECT_EQ(storedStyles()["home"]["layers"], QJsonArray{expected});

    editor.setSelection(CanvasSelection::layer(copy));
    // Taking back the deletion and the renaming leaves the copy in place and selected; the third
    // undo takes back the copying, so its selection has nothing left to point to.
    editor.undo();
    editor.undo();
    EXPECT_EQ(editor.selection(), CanvasSelection::layer(copy));
    editor.undo();
    EXPECT_EQ(editor.selection(), std::nullopt);
    EXPECT_EQ(editor.layers().size(), 1);
}

TEST_F(EditorLayers, ALanguageWithItsOwnLayersIsEditedThere)
{
    storeStyles(R"({"home": {"layers": [{"id": "a", "kind": "text", "x": 1, "y": 1, "w": 1}]},
                    "home@en": {"layers": []}})"_json);
    // The empty list under home@en already counts as the language's own, so the new layer goes
    // there and not to home.
    const QString id = editor.addTextLayer();
    const QJsonValue stored = storedStyles();
    EXPECT_EQ(stored["home@en"]["layers"][0]["id"], id);
    EXPECT_EQ(stored["home"]["layers"][0]["id"], "a");
}

TEST_F(EditorLayers, ArrangesLayersAroundThePhone)
{
    const struct {
        QString id;
        ArrangeMove move;
        QString stack;
    } cases[] = {
        {"a", ArrangeMove::forward, "|abc"}, {"b", ArrangeMove::backward, "ab|c"}, {"a", ArrangeMove::toFront, "|bca"},
        {"c", ArrangeMove::toBack, "ca|b"},  {"a", ArrangeMove::backward, "a|bc"}, {"c", ArrangeMove::forward, "a|bc"},
        {"x", ArrangeMove::toFront, "a|bc"},
    };
    for (const auto& each : cases) {
        editor.setLayers({{.id = "b"}, {.id = "a", .front = false}, {.id = "c"}});
        // Counted after setLayers(), so that just the step of arrange() is measured; a move that
        // changes nothing, or an unknown id, must add none.
        const qsizetype steps = editor.undoStack().size();
        editor.arrange(each.id, each.move);
        EXPECT_EQ(spelled(editor.stack()), each.stack);
        EXPECT_EQ(editor.undoStack().size() - steps, each.stack == "a|bc" ? 0 : 1);
    }
    // A stack that leaves out the phone, b and c is refused whole, as applying it would lose them.
    editor.setStack({StackItem::layer("a")});
    EXPECT_EQ(spelled(editor.stack()), "a|bc");
}

TEST_F(EditorLayers, AnEmojiBecomesAColouredSticker)
{
    await(editor.addEmoji("🍅"));
    const KesmoLayer layer = editor.selectedLayer().value();
    EXPECT_EQ(layer.name, "🍅");
    EXPECT_TRUE(layer.sticker);
    EXPECT_EQ(QList<double>({layer.x, layer.y, layer.w}), QList<double>({311, 605, 150}));

    const QImage image = QImage::fromData(get("/api/layer-asset?set=" + set + "&asset=" + *layer.asset).body);
    ASSERT_EQ(image.size(), QSize(320, 320));
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    // Red above twice the blue rules out a grey, black or white glyph, whose channels are equal.
    EXPECT_GT(image.pixelColor(160, 200).red(), 2 * image.pixelColor(160, 200).blue());
}

TEST_F(EditorLayers, AStickerFromAPackIsCopiedIntoTheSet)
{
    await(client().addToPack("mine", "cat", testPicture(), "image/png"));
    await(editor.addPackSticker("mine", await(client().stickerItems("mine")).value(0).file));
    const KesmoLayer layer = editor.selectedLayer().value();
    EXPECT_EQ(layer.name, "Cat");
    EXPECT_TRUE(layer.sticker);
    EXPECT_EQ(get("/api/layer-asset?set=" + set + "&asset=" + *layer.asset).body, testPicture());
}

TEST_F(EditorLayers, AFailedOrOvertakenUploadAddsNoLayer)
{
    await(editor.addPackSticker("none", "cat.png"));
    EXPECT_TRUE(editor.status().isError);
    EXPECT_TRUE(editor.layers().isEmpty());

    const QString other = makeSet();
    const auto upload = wire().hold("POST /api/layer-asset");
    auto adding = editor.addEmoji("🍅");
    // The set changes while the upload is held. Released after that, its reply must not add a
    // layer to the set now shown.
    showSet(other);
    upload.release();
    await(std::move(adding));
    EXPECT_TRUE(editor.layers().isEmpty());
}

TEST(LayerRules, NamesALayerByWhatItShows)
{
    using enum KesmoLayer::Kind;
    EXPECT_EQ(layerRules::displayName({.kind = text, .text = "\n*Big* news\nmore", .name = ""}), "Big news");
    EXPECT_EQ(layerRules::displayName({.kind = text, .text = "**\n"}), "Text");
    // The asterisk of a keycap emoji is part of the character, so it stays while the pair around
    // Tap goes.
    EXPECT_EQ(layerRules::displayName({.kind = text, .text = "*Tap* *\uFE0F\u20E3"}), "Tap *\uFE0F\u20E3");
    EXPECT_EQ(layerRules::displayName({.kind = image, .sticker = true}), "Sticker");
    EXPECT_EQ(layerRules::displayName({.kind = image, .name = "Logo"}), "Logo");
    EXPECT_EQ(layerRules::stickerName("happy-cat.png"), "Happy-cat");
}

TEST(CanvasRects, DecodesAReportWholeOrNotAtAll)
{
    const auto rects = CanvasRects::fromJson(
        R"({"title": null, "layers": [{"id": "a", "cx": 1, "cy": 2.5, "w": 3, "h": 4, "rot": 5}]})"_json);
    EXPECT_EQ(rects.box(CanvasSelection::layer("a")), (CanvasBox{1, 2.5, 3, 4, 5}));
    EXPECT_EQ(rects.box(CanvasSelection::layer("b")), std::nullopt);
    EXPECT_EQ(rects.box(CanvasSelection::title()), std::nullopt);
    EXPECT_THROW(CanvasRects::fromJson(R"({"layers": [{"id": "a"}]})"_json), json::DecodingError);
}

TEST_F(EditorLayers, TheDeveloperSwitchSelectsAndEnteringTheEditorDeselects)
{
    settings.setString("debug.select", "text");
    settings.setFlag("debug.edit", true);
    editor.setLayers({{.id = "picture"}, {.id = "words", .kind = KesmoLayer::Kind::text}});
    // The text layer is picked although the picture comes first in the list.
    await(editor.loadSet());
    EXPECT_EQ(editor.editingKey(), "layer:words");

    editor.setInspectorMode(InspectorMode::design);
    app().setWorkspace(Workspace::editor);
    EXPECT_EQ(editor.selection(), std::nullopt);
    EXPECT_EQ(editor.inspectorMode(), InspectorMode::chat);
}
