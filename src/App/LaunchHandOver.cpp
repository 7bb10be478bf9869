#include "App/LaunchHandOver.h"

#include "Support/Error.h"
#include "Support/Files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>

namespace {

constexpr int patienceInMilliseconds = 5000;
const QByteArray showWindow = "show\n";
const QByteArray shown = "shown\n";

/// A socket of this user's own, named after the library, so that other libraries run side by side.
QString addressOf(const QString& libraryRoot)
{
    const QByteArray path = QDir::cleanPath(QDir(libraryRoot).absolutePath()).toUtf8();
    const QByteArray name = QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex().left(20);
    try {
        return files::privateTemporaryFolder() + "/launch-" + QString::fromLatin1(name);
    } catch (const Error&) {
        // Without a folder of our own, launches simply do not meet; the library's lock still keeps them apart.
        return {};
    }
}

} // namespace

LaunchHandOver::LaunchHandOver(const QString& libraryRoot)
    : m_address(addressOf(libraryRoot))
{
    if (m_address.isEmpty())
        return;
    // Two launches at the same moment must not both find no one and both listen.
    QLockFile turn(m_address + ".lock");
    turn.setStaleLockTime(0);
    if (!turn.tryLock(patienceInMilliseconds))
        return;
    m_handedOver = askRunningProcess();
    if (!m_handedOver)
        listen();
}

bool LaunchHandOver::askRunningProcess()
{
    QLocalSocket socket;
    socket.connectToServer(m_address);
    if (!socket.waitForConnected(patienceInMilliseconds))
        return false;
    socket.write(showWindow);
    socket.waitForBytesWritten(patienceInMilliseconds);
    // A process that listens has the library, even when it is too busy to answer at once.
    while (!socket.canReadLine() && socket.waitForReadyRead(patienceInMilliseconds)) { }
    return true;
}

void LaunchHandOver::listen()
{
    // What is left at the address belongs to a process that has ended: a live one would have answered.
    QLocalServer::removeServer(m_address);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(m_address))
        return;
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* const launch = m_server.nextPendingConnection()) {
            connect(launch, &QLocalSocket::readyRead, this, [this, launch] { answer(*launch); });
            connect(launch, &QLocalSocket::disconnected, launch, &QObject::deleteLater);
            answer(*launch);
        }
    });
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
