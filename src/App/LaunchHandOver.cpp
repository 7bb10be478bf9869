#include "App/LaunchHandOver.h"

#include "Support/Files.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int patienceInMilliseconds = 5000;
/// A process that quits sends the last edits for a few seconds before it lets go of the library.
constexpr int quittingPatienceInMilliseconds = 60'000;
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

/// Only launches of this user count.
bool isOurs(const QLocalSocket& socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
        && peer.uid == ::geteuid();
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
        case Answer::none:
            if (becomeListener())
                return;
        }
    }
}

void LaunchHandOver::showOnLaunch(QWindow& window, std::function<void()> shown)
{
    m_window = &window;
    m_shown = std::move(shown);
    answerWaiting();
}

void LaunchHandOver::setQuitting(bool isQuitting)
{
    m_isQuitting = isQuitting;
    if (!isQuitting) {
        answerWaiting();
        return;
    }
    for (QLocalSocket* const launch : std::as_const(m_waiting)) {
        if (launch)
            launch->write(quitting);
    }
}

LaunchHandOver::Answer LaunchHandOver::askRunningProcess()
{
    QLocalSocket socket;
    if (m_isAbstract)
        socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(m_address);
    // A peer that does not take the call at once is no launch of ours.
    if (!socket.waitForConnected(m_isAbstract ? 0 : patienceInMilliseconds))
        return m_isAbstract && socket.error() == QLocalSocket::SocketTimeoutError ? Answer::stranger : Answer::none;
    if (!isOurs(socket))
        return Answer::stranger;
    socket.write(showWindow);
    socket.waitForBytesWritten(patienceInMilliseconds);
    // A process that quits tells so, and the connection ends with it; one that is merely busy answers later.
    const QDeadlineTimer deadline(quittingPatienceInMilliseconds);
    while (!deadline.hasExpired()) {
        while (socket.canReadLine()) {
            if (socket.readLine() == shown)
                return Answer::shown;
        }
        if (socket.state() != QLocalSocket::ConnectedState
            || !socket.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1))))
            break;
    }
    return Answer::none;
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
