#include "App/LaunchHandOver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int patienceInMilliseconds = 5000;
const QByteArray showWindow = "show\n";
const QByteArray shown = "shown\n";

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

/// Named after the user and the library, however it is reached. An abstract name needs no folder to lie in, and
/// goes with the process that holds it.
QString addressOf(const QString& libraryRoot)
{
    const QByteArray name = QCryptographicHash::hash(resolved(libraryRoot).toUtf8(), QCryptographicHash::Sha1);
    return QString("drovik-%1-launch-%2").arg(::geteuid()).arg(QString::fromLatin1(name.toHex().left(20)));
}

/// Anyone may reach an abstract name: only launches of this user count.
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
{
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
        if ((m_handedOver = askRunningProcess()) || m_server.listen(m_address))
            return;
    }
    // Another user holds the name. This launch goes on alone: the library's lock still keeps two processes apart.
}

bool LaunchHandOver::askRunningProcess()
{
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(m_address);
    if (!socket.waitForConnected(patienceInMilliseconds) || !isOurs(socket))
        return false;
    socket.write(showWindow);
    socket.waitForBytesWritten(patienceInMilliseconds);
    // A process that listens has the library, even when it is too busy to answer at once.
    while (!socket.canReadLine() && socket.waitForReadyRead(patienceInMilliseconds)) { }
    return true;
}

void LaunchHandOver::answer(QLocalSocket& launch)
{
    if (!launch.canReadLine())
        return;
    if (launch.readLine() == showWindow)
        bringWindowForward();
    launch.write(shown);
    launch.disconnectFromServer();
}

void LaunchHandOver::bringWindowForward()
{
    if (!m_window)
        return;
    m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
}
