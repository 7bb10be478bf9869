#include "App/LaunchHandOver.h"
#include "Support/Files.h"
#include "support/Testing.h"

#include <QCryptographicHash>
#include <QDir>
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

TEST_F(LaunchHandOverTest, AnotherUserCanNeitherShowTheWindowNorHoldUpALaunch)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "Only root can act as another user";
    // Whether the system lists a socket at the address. Other tests may listen at addresses of their own.
    const auto isListedAt = [](const QString& address) {
        const QByteArray listed = (address.startsWith(u'/') ? " " : " @") + QFile::encodeName(address);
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
    const QString library = data + "/Drovik";

    std::optional<LaunchHandOver> first(std::in_place, library);
    QWindow window;
    window.showMinimized();
    first->showOnLaunch(window);
    const QString address = first->address();
    ASSERT_TRUE(isListedAt(address));
    const pid_t stranger = asNobody([&] {
        QLocalSocket socket;
        if (!address.startsWith(u'/'))
            socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
        socket.connectToServer(address);
        if (!socket.waitForConnected(5000))
            return true;
        socket.write("show\n");
        socket.waitForBytesWritten(5000);
        // Sent off without a word.
        return !socket.waitForReadyRead(5000) && socket.state() == QLocalSocket::UnconnectedState;
    });
    EXPECT_TRUE(succeeded(stranger));
    EXPECT_TRUE(window.windowStates() & Qt::WindowMinimized);

    // Someone else listens, without ever answering, at the address and under the abstract name that launches of the
    // library would take from its user id and path.
    first.reset();
    const QByteArray hash = QCryptographicHash::hash((QDir(folder.path()).canonicalPath() + "/data/Drovik").toUtf8(),
                                                     QCryptographicHash::Sha1)
                                .toHex()
                                .left(20);
    const QString abstractName = QString("drovik-%1-launch-%2").arg(::geteuid()).arg(QString::fromLatin1(hash));
    int listening[2];
    ASSERT_EQ(::pipe(listening), 0);
    const pid_t squatter = asNobody([&] {
        QLocalServer server;
        server.setSocketOptions(QLocalServer::AbstractNamespaceOption);
        QLocalServer atAddress;
        const char took = atAddress.listen(address) ? 'y' : 'n';
        if (server.listen(abstractName) && ::write(listening[1], &took, 1) == 1)
            ::pause();
        return false;
    });
    ::close(listening[1]);
    char took = 0;
    ASSERT_EQ(::read(listening[0], &took, 1), 1);
    ::close(listening[0]);
    EXPECT_EQ(took, 'n');

    // The library's launches meet all the same.
    LaunchHandOver again(library);
    EXPECT_FALSE(again.handedOver());
    again.showOnLaunch(window);
    EXPECT_TRUE(secondLaunchHandsOver({data, QDir::tempPath()}));
    EXPECT_TRUE(eventually([&] { return !(window.windowStates() & Qt::WindowMinimized); }));
    ::kill(squatter, SIGKILL);
    succeeded(squatter);
}

} // namespace
