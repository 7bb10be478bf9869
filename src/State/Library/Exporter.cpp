#include "State/Library/Exporter.h"

#include "State/FileDialogs.h"
#include "Support/Async.h"
#include "Support/Files.h"

#include <QFileInfo>
#include <QRegularExpression>

QCoro::Task<QString> Exporter::save(FileDialogs& dialogs, QByteArray data, QString suggestedName)
{
    const std::optional<QString> path = co_await dialogs.chooseSaveFile(suggestedName);
    if (!path)
        throw Cancelled();
    co_await inBackground([data, path] { files::write(*path, data); });
    co_return *path;
}

QString Exporter::savedMessage(const QString& path)
{
    return "Saved “" + QFileInfo(path).fileName() + "”";
}

QString Exporter::fileNameFrom(const QString& name)
{
    // Separators, the characters that other desktops refuse, and control characters.
    static const QRegularExpression refused(R"([/\\:*?"<>|\x00-\x1f\x7f])");
    QString file = name.trimmed();
    file.replace(refused, "-");
    // A name of dots alone would mean a folder.
    return file.remove(QRegularExpression(R"(^\.+$)"));
}
