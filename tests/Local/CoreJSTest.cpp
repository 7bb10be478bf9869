/*
 * Runs small scripts through CoreJS and checks what comes back: results, failures, the catalog,
 * the assets that a script can read, and calls from several threads at once. Each test writes
 * core.js into a temporary folder whose path the fixture's CoreJS already holds, so the script has
 * to be there before the first call. Names and arguments go in through one `call` function, and
 * results come back from it as JSON text.
 */
#include "Local/Script/CoreJS.h"

#include "Support/Files.h"
#include "support/Testing.h"

#include <QtConcurrent>

namespace {

class CoreJSTest : public testing::Test {
protected:
    /// Installs a script whose functions are these members of an object, each giving its result as text.
    void install(const QByteArray& functions)
    {
        files::write(folder.filePath("core.js"), "var functions = {" + functions + R"(};
            var DrovikCore = { call: function (name, args) { return functions[name](JSON.parse(args)); } };)");
    }

    // Returns the description of the error, or an empty text if the call succeeds.
    static QString failureOfCall(CoreJS& script, const QString& name)
    {
        try {
            script.callJSON(name, {});
            return {};
        } catch (const Error& error) {
            return describe(error);
        }
    }

    QTemporaryDir folder;
    // Declared after the folder, because members are initialised in order and this one needs the
    // folder's path.
    CoreJS core{folder.path()};
};

TEST_F(CoreJSTest, AFailedCallLeavesTheScriptUsable)
{
    // `text` throws a plain string, not an Error, and `garbage` returns text that is no JSON. The
    // addition in `endless` happens after the inner call returns, so frames pile up until the
    // stack overflows.
    install(R"(text() { throw '"a text"'; }, error() { throw new Error("broken"); }, garbage() { return "<p>"; },
               endless() { return functions.endless() + 1; }, nothing() { return "null"; }, word() { return '"é"'; },
               number() { return "1"; })");
    EXPECT_EQ(failureOfCall(core, "text"), "Renderer script failed: \"a text\"");
    EXPECT_EQ(failureOfCall(core, "error"), "Renderer script failed: Error: broken");
    EXPECT_TRUE(failureOfCall(core, "endless").startsWith("Renderer script failed: RangeError"));
    EXPECT_NE(failureOfCall(core, "garbage"), "");
    EXPECT_TRUE(core.callJSON("nothing", {}).isUndefined());
    EXPECT_EQ(core.string("word", {}), "é");
    EXPECT_EQ(core.string("number", {}), std::nullopt);
    EXPECT_EQ(core.string("nothing", {}), std::nullopt);
    try {
        core.string("garbage", {});
        ADD_FAILURE() << "text that is no JSON was taken";
    } catch (const CoreError&) {
    }
}

TEST_F(CoreJSTest, AFailedLoadIsFinal)
{
    const QString missing = "core.js is missing from the app bundle — rebuild with scripts/build.";
    EXPECT_EQ(failureOfCall(core, "any"), missing);

    files::write(folder.filePath("core.js"), "throw 'too early';");
    CoreJS throwing(folder.path());
    EXPECT_EQ(failureOfCall(throwing, "any"), "Renderer script failed: too early");

    // The folder now holds a good script, yet both objects repeat their first failure: neither
    // loads the file again.
    install("any() { return '1'; }");
    EXPECT_EQ(failureOfCall(core, "any"), missing);
    EXPECT_EQ(failureOfCall(throwing, "any"), "Renderer script failed: too early");
}

TEST_F(CoreJSTest, KeepsTheFirstCatalogThatIsNotEmpty)
{
    // The first call gives {} and the second {"call": 2}. A third would give 3, so reading 2 twice
    // shows that the script was not asked again.
    install("calls: 0, catalog() { return JSON.stringify(++functions.calls < 2 ? {} : { call: functions.calls }); }");
    EXPECT_TRUE(core.catalog().isEmpty());
    EXPECT_EQ(core.catalog().value("call"), 2);
    EXPECT_EQ(core.catalog().value("call"), 2);
}

TEST_F(CoreJSTest, TheScriptReadsOnlyItsAssets)
{
    install(R"(look({ path }) {
        const host = __drovikHost;
        return JSON.stringify([host.exists(path), host.read(path, "utf8"), host.read(path, "base64")]);
    })");
    files::makeFolder(core.assetsRoot() + "/fonts");
    files::write(core.assetsRoot() + "/fonts/a.txt", "é?");

    // The text is the bytes C3 A9 3F in UTF-8, which are "w6k/" in base64. A folder exists but
    // reads as null. The script's own file, though present, is reported as missing by either path.
    const std::pair<QString, QJsonValue> cases[] = {
        {"/core/assets/fonts/a.txt", R"([true, "é?", "w6k/"])"_json},
        {"/core/assets/fonts", "[true, null, null]"_json},
        {"/core/assets/missing", "[false, null, null]"_json},
        {"/core/assets/fonts/../../core.js", "[false, null, null]"_json},
        {folder.filePath("core.js"), "[false, null, null]"_json},
    };
    for (const auto& [path, seen] : cases)
        EXPECT_EQ(core.callJSON("look", {{"path", path}}), seen) << qPrintable(path);
}

TEST_F(CoreJSTest, CallersOnManyThreadsEachGetTheirOwnLargeResult)
{
    install("echo(args) { return JSON.stringify(args.text); }");
    // Caller 1 sends the letter b, caller 2 the letter c and so on, so a mixed-up result cannot
    // match. The tail needs escaping in JSON and ends in a surrogate pair.
    const QList<bool> matches = QtConcurrent::blockingMapped(QList<int>{1, 2, 3, 4, 5, 6}, [this](int caller) {
        const QString text = QString(2'000'000, QChar('a' + caller)) + "\"\\\n😀";
        return core.string("echo", {{"text", text}}) == text;
    });
    EXPECT_THAT(matches, testing::Each(true));
}

} // namespace
