/*
 * Asks the desktop's file manager over D-Bus to show the item, and falls back on opening a folder
 * if there is no bus or the call fails.
 */
#include "Views/Common/FileManager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>

void revealInFileManager(const QString& path)
{
    const QString service = "org.freedesktop.FileManager1";
    QDBusMessage call = QDBusMessage::createMethodCall(service, "/org/freedesktop/FileManager1", service, "ShowItems");
    call << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();

    const auto openFolder = [file = QFileInfo(path)] {
        // For /tmp/a.png this opens /tmp, for a folder the folder itself.
        QDesktopServices::openUrl(QUrl::fromLocalFile(file.isDir() ? file.filePath() : file.path()));
    };
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return openFolder();

    // The answer comes after this function has returned, so the watcher lives on under the
    // application and deletes itself when done.
    auto* const reply = new QDBusPendingCallWatcher(bus.asyncCall(call), qApp);
    QObject::connect(reply, &QDBusPendingCallWatcher::finished, reply, [reply, openFolder] {
        if (reply->isError())
            openFolder();
        reply->deleteLater();
    });
}
