#include "App/LaunchHandOver.h"

#include "Support/Files.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int patienceInMilliseconds = 5000;
/// A process that is merely busy answers within this time.
constexpr int busyPatienceInMilliseconds = 60'000;
/// How often a launch that has no answer yet looks whether the process quits.
constexpr int quittingCheckInMilliseconds = 250;
const QByteArray showWindow = "show\n";
const QByteArray shown = "shown\n";
const QByteArray quitting = "quitting\n";

/// The path without symbolic links, also for a folder that is yet to be made.
QString resolved(const QString& path)
{
    QDir existing(QDir::cleanPath(QDir(path).absolutePath()));
    QStringList rest;
    while (!existing.exists() && !existing.isRoot()) {
        rest.prepend(existing.dirName());
        existing.setPath(QDir::cleanPath(existing.filePath("..")));
    }
    return QDir::cleanPath(QStringList{existing.canonicalPath(), rest.join(u'/')}.join(u'/'));
}

/// A folder in which no one but this user can make a name: the session's runtime folder, else one of the user's own
/// in the temporary folder. Nothing if neither can be had.
QString meetingFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && files::isOwnPrivateFolder(runtime))
        return runtime;
    const QString temporary = QDir::temp().filePath(QString("drovik-%1").arg(::geteuid()));
    QDir().mkdir(temporary, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return files::isOwnPrivateFolder(temporary) ? temporary : QString();
}

/// Named after the library, however it is reached.
QString addressOf(const QString& libraryRoot)
{
    const QByteArray hash = QCryptographicHash::hash(resolved(libraryRoot).toUtf8(), QCryptographicHash::Sha1);
    const QString name = "drovik-launch-" + QString::fromLatin1(hash.toHex().left(20));
    const QString folder = meetingFolder();
    const QString path = folder + u'/' + name;
    // An abstract name needs no folder, but anyone may take it first: it carries the user's id, and whoever listens
    // there is asked who they are.
    if (folder.isEmpty() || QFile::encodeName(path).size() >= qsizetype(sizeof(sockaddr_un::sun_path)))
        return QString("drovik-%1-launch-%2").arg(::geteuid()).arg(QString::fromLatin1(hash.toHex().left(20)));
    return path;
}

/// The process at the other end.
std::optional<ucred> peerOf(const QLocalSocket& socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return std::nullopt;
    return peer;
}

/// Only launches of this user count.
bool isOurs(const QLocalSocket& socket)
{
    const std::optional<ucred> peer = peerOf(socket);
    return peer && peer->uid == ::geteuid();
}

QByteArray quittingMarkOf(const QString& address)
{
    return QFile::encodeName(address + ".quitting");
}

} // namespace

LaunchHandOver::LaunchHandOver(const QString& libraryRoot)
    : m_address(addressOf(libraryRoot))
    , m_isAbstract(!m_address.startsWith(u'/'))
{
    if (m_isAbstract)
        m_server.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* const launch = m_server.nextPendingConnection()) {
            connect(launch, &QLocalSocket::disconnected, launch, &QObject::deleteLater);
            if (!isOurs(*launch)) {
                launch->abort();
                continue;
            }
            connect(launch, &QLocalSocket::readyRead, this, [this, launch] { answer(*launch); });
            answer(*launch);
        }
    });
    // Two launches at the same moment may both find no one; the name goes to one of them, and the other asks again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        switch (askRunningProcess()) {
        case Answer::shown:
            m_handedOver = true;
            return;
        case Answer::stranger:
            // Someone else holds the name. This launch goes on alone: the library's lock still keeps two processes
            // apart.
            return;
        case Answer::quitting:
            // Its window shows why the library does not open yet; it becomes the listener once the other has ended.
            return;
        case Answer::none:
            if (becomeListener())
                return;
        }
    }
}

LaunchHandOver::~LaunchHandOver()
{
    for (const int handle : {m_quittingMark, m_earlierHandle}) {
        if (handle >= 0)
            ::close(handle);
    }
}

void LaunchHandOver::showOnLaunch(QWindow& window, std::function<void()> shown)
{
    m_window = &window;
    m_shown = std::move(shown);
    answerWaiting();
}

void LaunchHandOver::endEarlier()
{
    if (m_earlierHandle >= 0)
        ::syscall(SYS_pidfd_send_signal, m_earlierHandle, SIGKILL, nullptr, 0);
    else if (m_earlierProcess > 0)
        ::kill(pid_t(m_earlierProcess), SIGKILL);
}

void LaunchHandOver::setQuitting(bool isQuitting)
{
    m_isQuitting = isQuitting;
    if (!isQuitting) {
        if (m_quittingMark >= 0)
            ::close(std::exchange(m_quittingMark, -1));
        answerWaiting();
        return;
    }
    // Marked until the process has ended: what it does on its way out may leave no time to answer.
    if (!m_isAbstract && m_quittingMark < 0) {
        m_quittingMark = ::open(quittingMarkOf(m_address).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_quittingMark >= 0 && ::flock(m_quittingMark, LOCK_EX | LOCK_NB) != 0)
            ::close(std::exchange(m_quittingMark, -1));
    }
    for (QLocalSocket* const launch : std::as_const(m_waiting)) {
        if (launch)
            launch->write(quitting);
    }
}

LaunchHandOver::Answer LaunchHandOver::askRunningProcess()
{
    auto socket = std::make_unique<QLocalSocket>();
    if (m_isAbstract)
        socket->setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket->connectToServer(m_address);
    // A peer that does not take the call at once is no launch of ours.
    if (!socket->waitForConnected(m_isAbstract ? 0 : patienceInMilliseconds))
        return m_isAbstract && socket->error() == QLocalSocket::SocketTimeoutError ? Answer::stranger : Answer::none;
    if (!isOurs(*socket))
        return Answer::stranger;
    socket->write(showWindow);
    socket->waitForBytesWritten(patienceInMilliseconds);
    // A process that quits tells so, or holds its mark where it no longer answers; one that is merely busy answers
    // later.
    const QDeadlineTimer deadline(busyPatienceInMilliseconds);
    while (!deadline.hasExpired()) {
        while (socket->canReadLine()) {
            const QByteArray line = socket->readLine();
            if (line == shown)
                return Answer::shown;
            if (line == quitting) {
                followEarlier(std::move(socket));
                return Answer::quitting;
            }
        }
        if (socket->state() != QLocalSocket::ConnectedState)
            break;
        const auto wait = std::clamp<qint64>(deadline.remainingTime(), 1, quittingCheckInMilliseconds);
        if (!socket->waitForReadyRead(int(wait)) && socket->state() == QLocalSocket::ConnectedState
            && isMarkedQuitting()) {
            followEarlier(std::move(socket));
            return Answer::quitting;
        }
    }
    return Answer::none;
}

void LaunchHandOver::followEarlier(std::unique_ptr<QLocalSocket> socket)
{
    if (const std::optional<ucred> peer = peerOf(*socket))
        m_earlierProcess = peer->pid;
    // By a handle, as its number may be another process's once it has ended.
    if (m_earlierProcess > 0)
        m_earlierHandle = int(::syscall(SYS_pidfd_open, pid_t(m_earlierProcess), 0));
    if (m_earlierHandle >= 0) {
        m_earlierEnd = std::make_unique<QSocketNotifier>(m_earlierHandle, QSocketNotifier::Read);
        connect(m_earlierEnd.get(), &QSocketNotifier::activated, this, &LaunchHandOver::noteEarlierEnded);
    }
    // Its end closes the connection too.
    connect(socket.get(), &QLocalSocket::disconnected, this, &LaunchHandOver::noteEarlierEnded);
    m_earlier = std::move(socket);
}

void LaunchHandOver::noteEarlierEnded()
{
    if (!m_earlier)
        return;
    m_earlierEnd.reset();
    if (m_earlierHandle >= 0)
        ::close(std::exchange(m_earlierHandle, -1));
    m_earlier.release()->deleteLater();
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (becomeListener())
            break;
    }
    emit earlierEnded();
}

bool LaunchHandOver::isMarkedQuitting() const
{
    if (m_isAbstract)
        return false;
    const int mark = ::open(quittingMarkOf(m_address).constData(), O_RDONLY | O_CLOEXEC);
    if (mark < 0)
        return false;
    const bool isHeld = ::flock(mark, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(mark);
    return isHeld;
}

bool LaunchHandOver::becomeListener()
{
    if (m_isAbstract)
        return m_server.listen(m_address);
    QLockFile turn(m_address + ".lock");
    if (!turn.tryLock(patienceInMilliseconds))
        return false;
    if (m_server.listen(m_address))
        return true;
    // A socket that a process left as it ended, unless someone answers there after all.
    QLocalSocket probe;
    probe.connectToServer(m_address);
    if (probe.waitForConnected(patienceInMilliseconds) || probe.error() != QLocalSocket::ConnectionRefusedError)
        return false;
    QLocalServer::removeServer(m_address);
    return m_server.listen(m_address);
}

void LaunchHandOver::answer(QLocalSocket& launch)
{
    if (!launch.canReadLine())
        return;
    if (launch.readLine() != showWindow) {
        launch.disconnectFromServer();
        return;
    }
    m_waiting.append(&launch);
    if (m_isQuitting)
        launch.write(quitting);
    else
        answerWaiting();
}

void LaunchHandOver::answerWaiting()
{
    m_waiting.removeAll(nullptr);
    if (!m_window || m_isQuitting || m_waiting.isEmpty())
        return;
    bringWindowForward();
    for (QLocalSocket* const launch : std::exchange(m_waiting, {})) {
        if (launch) {
            launch->write(shown);
            launch->disconnectFromServer();
        }
    }
}

void LaunchHandOver::bringWindowForward()
{
    if (!m_window)
        return;
    m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
    if (m_shown)
        m_shown();
}
