#include "App/LaunchHandOver.h"
#include "Support/Files.h"
#include "support/Testing.h"

#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// The library's folder, and a second launch of the program that looks for it.
class LaunchHandOverTest : public testing::Test {
protected:
    /// The environment of both launches, in which the second one finds its library.
    struct Surroundings {
        QString dataFolder;
        QString temporaryFolder;
    };

    /// Starts the program as a person would a second time, and tells whether it handed over and ended.
    bool secondLaunchHandsOver(const Surroundings& surroundings)
    {
        QProcess second;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", surroundings.dataFolder);
        environment.insert("TMPDIR", surroundings.temporaryFolder);
        second.setProcessEnvironment(environment);
        second.start(QCoreApplication::applicationDirPath() + "/drovik", {});
        const bool ended = eventually([&] { return second.state() == QProcess::NotRunning; }, std::chrono::seconds(30));
        if (!ended) {
            second.kill();
            second.waitForFinished();
        }
        return ended && second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0;
    }

    QTemporaryDir folder;
    const QString data = folder.filePath("data");
};

TEST_F(LaunchHandOverTest, ASecondLaunchFindsTheFirstWhereverItsFoldersAre)
{
    files::makeFolder(data);
    ASSERT_TRUE(QFile::link(data, folder.filePath("link")));
    // Where the program's private folder should be, one that others may enter.
    const QString unusable = folder.filePath("shared");
    const QByteArray open = QFile::encodeName(unusable + QString("/drovik-%1").arg(::geteuid()));
    files::makeFolder(open);
    ::chmod(open.constData(), 0777);

    const std::pair<const char*, Surroundings> cases[] = {
        {"through a symbolic link", {folder.filePath("link"), folder.path()}},
        {"without a temporary folder", {data, folder.filePath("missing")}},
        {"with a temporary folder that is not private", {data, unusable}},
    };
    const QByteArray temporaryFolder = qgetenv("TMPDIR");
    for (const auto& [name, surroundings] : cases) {
        qputenv("TMPDIR", QFile::encodeName(surroundings.temporaryFolder));
        LaunchHandOver first(data + "/Drovik");
        qputenv("TMPDIR", temporaryFolder);
        ASSERT_FALSE(first.handedOver()) << name;
        QWindow window;
        window.showMinimized();
        first.showOnLaunch(window);

        EXPECT_TRUE(secondLaunchHandsOver(surroundings)) << name;
        EXPECT_TRUE(eventually([&] { return !(window.windowStates() & Qt::WindowMinimized); })) << name;
    }
}

TEST_F(LaunchHandOverTest, AnotherUserCanNeitherShowTheWindowNorTakeALaunchOver)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "Only root can act as another user";
    // Whether the system lists a socket under the abstract name. Other tests may listen under names of their own.
    const auto isListedAt = [](const QString& name) {
        const QByteArray listed = " @" + name.toLatin1();
        const QList<QByteArray> lines = files::read("/proc/net/unix").value_or("").split('\n');
        return std::ranges::any_of(lines, [&](const QByteArray& line) { return line.endsWith(listed); });
    };
    // Does `work` as the user nobody, in a process of its own, while this one goes on.
    const auto asNobody = [](const std::function<bool()>& work) {
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(::setgid(65534) == 0 && ::setuid(65534) == 0 && work() ? 0 : 1);
        return child;
    };
    const auto succeeded = [](pid_t child) {
        int status = 0;
        std::ignore = eventually([&] { return ::waitpid(child, &status, WNOHANG) == child; });
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };

    std::optional<LaunchHandOver> first(std::in_place, data);
    QWindow window;
    window.showMinimized();
    first->showOnLaunch(window);
    const QString name = first->address();
    ASSERT_TRUE(isListedAt(name));
    const pid_t stranger = asNobody([&] {
        QLocalSocket socket;
        socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
        socket.connectToServer(name);
        if (!socket.waitForConnected(5000))
            return false;
        socket.write("show\n");
        socket.waitForBytesWritten(5000);
        // Sent off without a word.
        return !socket.waitForReadyRead(5000) && socket.state() == QLocalSocket::UnconnectedState;
    });
    EXPECT_TRUE(succeeded(stranger));
    EXPECT_TRUE(window.windowStates() & Qt::WindowMinimized);

    // Someone else's server under the name that the library's launches meet at.
    first.reset();
    int listening[2];
    ASSERT_EQ(::pipe(listening), 0);
    const pid_t squatter = asNobody([&] {
        QLocalServer server;
        server.setSocketOptions(QLocalServer::AbstractNamespaceOption);
        if (server.listen(name) && ::write(listening[1], "1", 1) == 1)
            ::pause();
        return false;
    });
    ::close(listening[1]);
    char byte = 0;
    ASSERT_EQ(::read(listening[0], &byte, 1), 1);
    ::close(listening[0]);
    EXPECT_FALSE(LaunchHandOver(data).handedOver());
    ::kill(squatter, SIGKILL);
    succeeded(squatter);
}

} // namespace
