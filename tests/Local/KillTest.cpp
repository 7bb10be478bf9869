/*
 * Kills a separate process at random moments while it writes to the test's library, then opens
 * that library and compares it with what the process had answered. An answered write must be
 * there, and the one under way may be there whole or not at all. Each test prepares requests, has
 * them run and killed, and repeats this over several rounds, since one kill may miss the moment
 * that matters. The rounds end at the first failure, which keeps the state that showed it. The
 * last test kills the web content processes instead and leaves the application running.
 */
#include "Local/PageTest.h"
#include "Local/Storage/ImageFiles.h"
#include "Local/Storage/ScreenFiles.h"
#include "Local/Storage/SqliteConnection.h"
#include "Support/Files.h"
#include "support/TestPictures.h"
#include "support/Unzip.h"
#include "support/WebProcesses.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>

namespace {

/// A POST, and the address at which its body is to be found afterwards.
struct Write {
    QString address;
    QByteArray body;
    QString contentType;
    // Needed where a body is read back from elsewhere than it was posted to. It has to come after
    // the address, since members are initialised in the order of their declaration.
    QString readAddress = address;
};

// Both ends are included. The generator leaves out its upper bound, hence the one added.
int randomBetween(int least, int most)
{
    return QRandomGenerator::global()->bounded(least, most + 1);
}

// Gives 250,000 words of four bytes, a million bytes in all. That is large enough for a kill to
// come in the middle of writing, and random enough that two bodies can be told apart.
QByteArray randomBytes()
{
    QList<quint32> words(250'000);
    QRandomGenerator(randomBetween(0, 1 << 30)).fillRange(words.data(), words.size());
    return {reinterpret_cast<const char*>(words.constData()), words.size() * qsizetype(sizeof(quint32))};
}

// Looks at the end alone, since a file cut short lacks it: a PNG closes with its IEND chunk and
// checksum, a JPEG with its end marker.
bool isWholePicture(const QByteArray& content)
{
    return content.endsWith("IEND\xAE\x42\x60\x82") || content.endsWith("\xFF\xD9");
}

/// Kills a real process while it works on the test's library, and looks at what is left.
class Kill : public PageTest {
protected:
    // The child is told to keep its data under the test's folder, so this path makes both work on
    // the same library.
    Kill() { options.library.root = folder.filePath("Drovik"); }

    /// Has drovik-request work through `orders`, and kills it at a random moment after its reply number `first`.
    /// Gives the number of orders that it had answered by then. `afterKill` sees the library before a backend opens it.
    qsizetype killDuring(const QList<QJsonObject>& orders, int first, const std::function<void()>& afterKill = {})
    {
        restart(); // No connection stays open, so the next one has to recover the database.
        QProcess process;
        // The env command sets the variable and then becomes the program itself, so the process id
        // used below is that of drovik-request.
        process.start("env",
                      {"XDG_DATA_HOME=" + folder.path(), QCoreApplication::applicationDirPath() + "/drovik-request"});
        // All orders are handed over in advance, so the process goes on to the next one without
        // waiting for the test.
        for (const QJsonObject& order : orders)
            process.write(json::serialize(order) + '\n');

        QList<QJsonValue> replies;
        // Takes complete lines only, as a reply may arrive in pieces. It is called again after the
        // kill.
        const auto readReplies = [&] {
            while (process.canReadLine())
                replies.append(json::parse(process.readLine()).value());
            return replies.size() >= first;
        };
        if (!eventually(readReplies))
            throw std::runtime_error("No reply: " + process.readAllStandardError().toStdString());

        // The last request tells how long the next will take on this machine.
        QThread::usleep(randomBetween(0, int(replies.last()["ms"].toDouble() * 1000)));
        ::kill(pid_t(process.processId()), SIGSTOP); // It must not run on while its children are listed.
        const QList<qint64> children = descendantsOf(process.processId());
        // Adds up over all rounds, so that a test can tell whether any kill found a web process at
        // work.
        webProcessesSeen += std::ranges::count_if(children, isWebContentProcess);
        process.kill();
        process.waitForFinished();
        // Replies sent before the kill may still be unread. If they were not counted, a finished
        // write would be taken for one that was never reached.
        readReplies();

        for (const QJsonValue& reply : replies)
            EXPECT_EQ(reply["status"], 200) << reply["body"].toString().toStdString();
        // Nobody kills the children here: they have to notice that their parent is gone and end by
        // themselves.
        EXPECT_TRUE(eventually([&] { return std::ranges::all_of(children, hasEnded); }));
        if (afterKill)
            afterKill();
        // This request has the backend open the library and put it in order, before a second
        // connection, which can't write, checks the database.
        EXPECT_EQ(get("/api/config").status, 200);
        SqliteConnection database(options.library.databaseFile(), SqliteConnection::Access::readOnly);
        EXPECT_EQ(database.run("PRAGMA integrity_check").value(0).value(0).text(), "ok");
        return replies.size();
    }

    /// Every write that was answered has to be there, and the one under way either whole or not at all.
    void killDuring(const QList<Write>& writes)
    {
        QList<QJsonObject> orders;
        QMap<QString, QByteArray> expected;
        for (const Write& write : writes) {
            const QString bodyFile = folder.filePath(QString("body-%1").arg(orders.size()));
            files::write(bodyFile, write.body);
            orders.append({{"method", "POST"},
                           {"url", write.address},
                           {"contentType", write.contentType},
                           {"bodyFile", bodyFile}});
            // What is served before the kill is the right answer for an address that no write gets
            // to.
            expected[write.readAddress] = get(write.readAddress).body;
        }

        // With eight writes the kill comes after reply 2 to 6, so some writes are done and some
        // are left. A list needs at least four writes for this range to be valid.
        const qsizetype answered = killDuring(orders, randomBetween(2, int(writes.size()) - 2));
        // Taken in order, so where two writes share an address the later answered one is expected.
        for (const Write& write : writes.first(answered))
            expected[write.readAddress] = write.body;
        // If all were answered there is none under way. The list then gives an empty write, whose
        // address matches none of those expected.
        const Write underWay = writes.value(answered);
        for (const auto& [address, body] : expected.asKeyValueRange()) {
            const QByteArray served = get(address).body;
            // The new body is accepted only at the address of the write under way; any other must
            // have exactly what was expected.
            EXPECT_TRUE(served == body || (address == underWay.readAddress && served == underWay.body))
                << address.toStdString() << " has " << served.size() << " bytes after " << answered << " writes";
        }
    }

    qsizetype webProcessesSeen = 0;
};

TEST_F(Kill, DuringSavesLosesNoAnsweredSaveAndLeavesNoHalfOne)
{
    for (int round = 0; round < 20 && !HasFailure(); ++round) {
        QList<Write> writes;
        for (int version = 0; version < 2; ++version) {
            // Round and version are part of each id, so no two saves to a route have the same
            // body. The long labels make the bodies large enough to be cut short.
            QJsonArray pages;
            for (int page = 0; page < 200; ++page) {
                const QString id = QString("page-%1-%2-%3").arg(round).arg(version).arg(page);
                pages.append(QJsonObject{{"id", id}, {"label", id.repeated(20)}, {"source", "upload"}});
            }
            for (const QString route : {"texts", "pages", "styles", "order"})
                writes.append({"/api/" + route + "?set=s", json::serialize(QJsonObject{{"pages", pages}})});
        }
        killDuring(writes);
    }
}

TEST_F(Kill, DuringUploadsLeavesTheOldPictureOrTheNew)
{
    for (int round = 0; round < 20 && !HasFailure(); ++round) {
        const QByteArray picture = randomBytes();
        // An asset is named by the hash of its content, so the address to read it from is worked
        // out from the picture.
        QList<Write> writes{{"/api/layer-asset?set=s", picture, "image/png",
                             "/api/layer-asset?set=s&asset=" + images::sha(picture) + ".png"},
                            {"/api/sticker-packs/items?pack=p&name=a", picture, "image/png",
                             "/api/sticker-packs/image?pack=p&file=a.png"}};
        for (const QString route : {"screen", "background", "overlay"}) {
            // A PNG and a JPEG go to the same page, so the second has to replace a file with
            // another extension. Shuffling varies which comes first.
            for (const QString type : {"image/png", "image/jpeg"})
                writes.append({"/api/" + route + "?set=s&page=up", randomBytes(), type});
        }
        std::shuffle(writes.begin(), writes.end(), *QRandomGenerator::global());
        killDuring(writes);
    }
}

TEST_F(Kill, DuringADuplicateLeavesNoCopyThatLacksPictures)
{
    QList<PageRow> pages;
    QStringList ids;
    for (int page = 0; page < 30; ++page) {
        ids.append(QString("p%1").arg(page));
        pages.append({ids.last(), ids.last(), "upload"});
    }
    storeSet("t", pages, {"en"});
    for (const QString& page : ids)
        upload("/api/screen?os=ios&set=t&page=" + page, randomBytes());

    const auto copies = [&] {
        QList<SetRow> sets;
        SqliteConnection database(options.library.databaseFile(), SqliteConnection::Access::readOnly);
        // Leaves out the fixture's own set and the one being copied, so what remains was made by
        // duplicating.
        for (const SqliteConnection::Row& row : database.run("SELECT id, name FROM sets WHERE id NOT IN ('s', 't')"))
            sets.append({row[0].text().value(), row[1].text().value()});
        return sets;
    };
    const auto screensOf = [&](const QString& set) { return storedScreens(options.library, set, ids).size(); };
    // Counts the copies that had fewer than their 30 pictures right after a kill. Two are enough,
    // and the rounds stop there.
    int cutShort = 0;
    for (int round = 0; round < 20 && cutShort < 2 && !HasFailure(); ++round) {
        const QJsonObject duplicate{{"method", "POST"}, {"url", "/api/sets/duplicate"}, {"body", R"({"from": "t"})"}};
        // The first duplicate is answered, and the kill comes during the second. The count is
        // taken before a backend opens the library, as by then an incomplete copy may no longer be
        // found.
        killDuring({duplicate, duplicate}, 1, [&] {
            cutShort
                += int(std::ranges::count_if(copies(), [&](const SetRow& copy) { return screensOf(copy.id) < 30; }));
        });

        // By now the backend has opened the library, and any copy still listed must be complete.
        // They are deleted so that the next round starts with none.
        for (const SetRow& copy : copies()) {
            EXPECT_EQ(screensOf(copy.id), 30) << copy.name.toStdString();
            EXPECT_EQ(send("DELETE", "/api/sets?id=" + copy.id).status, 200);
        }
    }
    // Without a single copy cut short, the checks above would have passed without testing
    // anything.
    EXPECT_GT(cutShort, 0) << "no kill came during a copy";
}

TEST_F(Kill, DuringExportsCachesNoHalfPictureAndLeavesNoWebProcess)
{
    storeSet("t", {{"a", "A", "upload"}}, {"en"});
    upload("/api/screen?set=t&page=a", testPicture());
    const QString archive = folder.filePath("export.zip");

    for (int round = 0; round < 10 && !HasFailure(); ++round) {
        QList<QJsonObject> orders;
        for (int version = 0; version < 8; ++version) {
            // A new title before each export makes the page's picture out of date, so each export
            // has to draw it again.
            const QString texts = QString(R"({"a": {"en": {"title": "Take %1.%2"}}})").arg(round).arg(version);
            orders.append({{"method", "POST"}, {"url", "/api/texts?set=t"}, {"body", texts}});
            orders.append({{"url", "/api/download-all?set=t"}, {"saveTo", archive}});
        }
        // The second order is the first export, so an archive has been saved by the time of the
        // kill.
        killDuring(orders, 2);

        // Later exports go to the same path, so the kill may come while the archive is being
        // replaced. It must still unpack to a whole picture.
        EXPECT_TRUE(isWholePicture(unzipped(files::read(archive).value()).at(0).second));
        // The pattern wants the extension at the very end, which leaves out temporary files, whose
        // names go on after it. Those may be cut short.
        for (const QString& name : cachedFiles().filter(QRegularExpression(R"(\.(png|jpg)$)")))
            EXPECT_TRUE(isWholePicture(files::read(options.library.output() + u'/' + name).value()));
    }
    EXPECT_GT(webProcessesSeen, 0);
    EXPECT_EQ(QImage::fromData(unzipped(get("/api/download-all?set=t").body).at(0).second).size(), QSize(1284, 2778));
}

TEST_F(Kill, OfAWebContentProcessFailsThatRequestAlone)
{
    const QString address = "/api/screen-html?set=s&page=drawn";
    // The script never ends, so the request stays open until its process is killed.
    auto render = carrier().send(
        Request::fromUrl(QUrl(address), "POST", json::serialize(QJsonObject{{"html", "<script>for (;;);</script>"}})));
    // The process may not have started when the first look is taken, so the search and the kill
    // are repeated until the reply is there.
    ASSERT_TRUE(eventually([&] {
        for (const qint64 process : descendantsOf(QCoreApplication::applicationPid())) {
            if (isWebContentProcess(process))
                ::kill(pid_t(process), SIGKILL);
        }
        return render.isReady();
    }));

    const Response reply = await(std::move(render));
    EXPECT_EQ(reply.status, 500);
    EXPECT_EQ(reply.body, "The page failed to load: the web content process quit");
    // The failed drawing has stored nothing, not even an empty picture.
    EXPECT_EQ(get("/api/screen?set=s&page=drawn").status, 404);

    // The same page can be drawn straight afterwards, in the same application, so the loss of its
    // process did no lasting harm.
    EXPECT_EQ(post(address, QJsonObject{{"html", "<body style='background:#00f'>"}}).status, 200);
    EXPECT_EQ(image("/api/screen?set=s&page=drawn").pixelColor(9, 9), QColor(Qt::blue));
}

} // namespace
