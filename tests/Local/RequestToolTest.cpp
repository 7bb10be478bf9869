/*
 * Runs the drovik-request program as a separate process and judges it by its exit code, its output
 * and the files it leaves. The fixture points the program's data and settings folders into a
 * temporary home, so that tests can prepare both beforehand. One process object serves all starts
 * of a test.
 */
#include "Support/Files.h"
#include "support/TestPictures.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

using testing::HasSubstr;

namespace {

/// drovik-request as a shell runs it, in a home of its own.
class RequestTool : public testing::Test {
protected:
    // Returns the same object each time, so a run must have finished, and its exit code and output
    // been read, before the next start.
    QProcess& start(const QStringList& arguments)
    {
        m_tool.setProcessEnvironment([this] {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("XDG_DATA_HOME", home.filePath("data"));
            environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
            return environment;
        }());
        m_tool.start(QCoreApplication::applicationDirPath() + "/drovik-request", arguments);
        return m_tool;
    }

    // Declared before the process, so it is destroyed after it: the folder is not removed under a
    // program that still runs.
    const QTemporaryDir home;

private:
    QProcess m_tool;
};

TEST_F(RequestTool, SaysHowItIsUsedAndRefusesWhatItDoesNotKnow)
{
    QProcess& help = start({"--help"});
    ASSERT_TRUE(help.waitForFinished(30'000));
    EXPECT_EQ(help.exitCode(), 0);
    const std::string usage = help.readAllStandardOutput().toStdString();
    for (const char* part : {"Usage: drovik-request", "\"url\"", "bodyFile", "saveTo", "\"status\"", "cache.megabytes"})
        EXPECT_THAT(usage, HasSubstr(part));

    QProcess& unknown = start({"--verbose"});
    ASSERT_TRUE(unknown.waitForFinished(30'000));
    EXPECT_EQ(unknown.exitCode(), 2);
    EXPECT_THAT(unknown.readAllStandardError().toStdString(), HasSubstr("--help"));
}

TEST_F(RequestTool, KeepsTheRenderCacheToTheBoundInTheSettings)
{
    constexpr qint64 megabyte = 1 << 20;
    files::makeFolder(home.filePath("config/Drovik"));
    files::write(home.filePath("config/Drovik/Drovik.conf"), "[General]\ncache.megabytes=100\n");
    // Renders of an earlier day, 150 MB of them.
    const QString output = home.filePath("data/Drovik/output");
    files::makeFolder(output);
    for (int index = 0; index < 15; ++index) {
        QFile old(output + QString("/composite-old-%1.png").arg(index));
        // resize() gives each file its length without writing 10 MB of content.
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.resize(10 * megabyte));
        // setFileTime() needs the file open. Both times are set back, so the files count as old by
        // either one.
        for (const auto time : {QFileDevice::FileAccessTime, QFileDevice::FileModificationTime})
            ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addDays(-1), time));
    }
    // A wide-gamut background gets an sRGB copy in the cache as it is stored.
    const QString screen = home.filePath("screen.png");
    files::write(screen, inDisplayP3(Qt::red));

    // Without arguments the tool reads its orders from standard input, one JSON object on a line.
    // Closing the write channel ends that input, and the tool then exits by itself.
    QProcess& tool = start({});
    tool.write(QString(R"({"method": "POST", "url": "/api/background?set=default&page=home&os=ios",)"
                       R"( "contentType": "image/png", "bodyFile": "%1"})"
                       "\n")
                   .arg(screen)
                   .toUtf8());
    tool.closeWriteChannel();
    ASSERT_TRUE(tool.waitForFinished(60'000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    EXPECT_THAT(tool.readAllStandardOutput().toStdString(), HasSubstr(R"("status":200)"))
        << tool.readAllStandardError().toStdString();

    qint64 held = 0;
    QDirIterator walk(output, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext())
        held += walk.nextFileInfo().size();
    // The old files alone hold 15 × 10 = 150 MB, so at least five of them must have gone.
    EXPECT_LE(held, 100 * megabyte);
}

} // namespace
