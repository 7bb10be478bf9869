/*
 * Sets up an editor on an open set and lets a test compare what it holds with what the backend
 * stores. Documents are posted past the editor, which must then load the set again, and they are
 * read back after its pending saves are flushed. Changes to the active page or set go through the
 * app model, followed by a wait for the editor. `editAtEachMeasurement` and `expectEditsKept`
 * belong together: the one edits during a long task, the other checks that the edits survived it.
 */
#include "support/state/EditorTest.h"
#include "Support/JsonDecoding.h"

EditorTest::EditorTest()
{
    app().setOs(DeviceOS::ios);
    await(editor.loaded());
}

void EditorTest::storeStyles(const QJsonValue& styles)
{
    EXPECT_TRUE(post("/api/styles?set=" + set, styles).isSuccess());
    // The post bypasses the editor, which would otherwise go on with its old copy.
    await(editor.loadSet());
}

void EditorTest::storeTexts(const QJsonValue& texts)
{
    EXPECT_TRUE(post("/api/texts?set=" + set, texts).isSuccess());
    await(editor.loadSet());
}

QJsonValue EditorTest::storedStyles(const std::optional<QString>& setId)
{
    // An edit may still be waiting to be saved; without the flush the answer could lack it.
    await(editor.flushSaves());
    return jsonOf(get("/api/styles?set=" + setId.value_or(set)));
}

QJsonValue EditorTest::storedTexts(const std::optional<QString>& setId)
{
    await(editor.flushSaves());
    return jsonOf(get("/api/texts?set=" + setId.value_or(set)));
}

void EditorTest::showPage(const QString& page, const QString& locale)
{
    // Page and locale are both set before the one wait, which then covers the loads of either
    // change.
    app().setActivePage(page);
    app().setActiveLocale(locale);
    await(editor.loaded());
}

void EditorTest::showSet(const QString& setId)
{
    app().setActiveSet(setId);
    await(app().loadPages());
    await(editor.loaded());
}

QString EditorTest::showBuiltinPage()
{
    // Built-in screens are offered only to the sets of their own app.
    await(client().trackApp(app().config()->pagesAppId.value(), {{"name", "Sample"}}));
    await(client().updateSet(set, {.appId = app().config()->pagesAppId}));
    QList<SetPage> pages = app().pages();
    // Changes a local copy; saving it, loading the app's pages and then the editor's page carry
    // the change through, in that order. Both the set and the configuration need at least one
    // page.
    pages.first() = {"home", "home", PageSource::builtin, app().config()->pages.first().id};
    await(client().savePages(set, pages));
    await(app().loadPages());
    await(editor.loadPage());
    return editor.screenTexts().value().entries.value(0).key;
}

QStringList EditorTest::editAtEachMeasurement(const std::function<QCoro::Task<>()>& work,
                                              const std::function<bool(int measurement)>& editsAt)
{
    QStringList layers;
    int count = 0;
    // The hold has to be in place before `work` is called, as a `QCoro::Task` starts running at
    // once and could send its first request unheld.
    auto measurement = wire().hold("GET /api/text-fit");
    QCoro::Task<> task = work();
    // Ends when the task is done with no measurement waiting, or when two minutes bring neither.
    while (eventually([&] { return measurement.isWaiting() || task.isReady(); }, std::chrono::minutes(2))
           && measurement.isWaiting()) {
        if (editsAt(++count)) {
            EXPECT_FALSE(editor.isLoading());
            layers.append(editor.addTextLayer());
            editor.setStyle(StyleField::titleStroke, 3);
            // Stores the edit while the measurement is still held, so the task goes on with a page
            // that has changed under it.
            await(editor.flushStyleSave());
        }
        // The next hold is made before the old one is released; in the other order, the following
        // measurement could slip through between them.
        std::exchange(measurement, wire().hold("GET /api/text-fit")).release();
    }
    // The last hold is still open and would block a further measurement while the task is awaited.
    measurement.release();
    await(std::move(task));
    return layers;
}

void EditorTest::expectEditsKept(const QStringList& layers)
{
    await(editor.flushSaves());
    const StylesDocument stored = await(client().styles(set));
    EXPECT_EQ(editor.styles(), stored);
    EXPECT_EQ(stored.value("home").titleStroke, 3);
    QStringList storedLayers;
    for (const KesmoLayer& layer : KesmoLayer::list(stored.value("home")))
        storedLayers.append(layer.id);
    // Looks for each added layer by id, so other layers and their order don't matter.
    for (const QString& layer : layers)
        EXPECT_TRUE(storedLayers.contains(layer)) << layer.toStdString();
}
