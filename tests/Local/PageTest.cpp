/*
 * Starts each test with an open backend and a stored set "s", and wraps the requests and checks
 * that the route tests share. Sets go straight into the database file. The request helpers report
 * an unexpected status and still return what they got, so a test runs on after a failure.
 */
#include "Local/PageTest.h"

#include "Local/Storage/LocalDatabase.h"
#include "Support/Files.h"
#include "Support/Text.h"

void PageTest::SetUp()
{
    // The backend must open before storeSet connects to the same database file by itself.
    await(backend().open());
    storeSet("s", {{"up", "Up", "upload"}, {"drawn", "Drawn", "html"}, {"home", "Home", "builtin"}});
}

void PageTest::storeSet(const QString& id, const QList<PageRow>& pages, const QStringList& locales)
{
    LocalDatabase database(options.library.databaseFile());
    database.insertSet({.id = id, .name = id, .locales = locales});
    database.savePages(id, pages);
}

void PageTest::replaceInScript(const QString& name, const QString& function)
{
    // The wrapper keeps the former DrovikCore as `real` and passes other names on to it. With
    // "decor" and "() => null", a call of "decor" returns the text "null". The leading semicolon
    // ends whatever statement the script stops at.
    const QString replacement = text::fill(R"(;DrovikCore = (real => ({
        call: (name, text) => name === "{{name}}" ? JSON.stringify(({{function}})(JSON.parse(text))) : real.call(name, text)
    }))(DrovikCore);)",
                                           {{"name", name}, {"function", function}});
    restart();
    options.coreFolder = folder.filePath("core");
    files::makeFolder(options.coreFolder);
    QFile::link(files::dataFolder() + "/assets", options.coreFolder + "/assets");
    // The script is read from the data folder each time, so a second call replaces the first
    // function and does not add to it.
    files::write(options.coreFolder + "/core.js",
                 files::read(files::dataFolder() + "/core.js").value() + replacement.toUtf8());
}

QJsonValue PageTest::upload(const QString& address, const QByteArray& picture, const QString& contentType)
{
    const Response reply = send("POST", address, picture, contentType);
    EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
    return jsonOf(reply);
}

QImage PageTest::image(const QString& address)
{
    const Response reply = get(address);
    EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
    return QImage::fromData(reply.body);
}

QStringList PageTest::cachedFiles() const
{
    return files::namesIn(options.library.output());
}

testing::AssertionResult isRefusal(const Response& reply, int status, const QString& message)
{
    // The whole object is compared, so a refusal with an additional field fails too.
    if (reply.status == status && jsonOf(reply) == QJsonObject{{"ok", false}, {"error", message}})
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << reply.status << ' ' << reply.body.left(200).toStdString();
}
