#include "State/Library/Exporter.h"

#include "State/FileDialogs.h"
#include "Support/Async.h"
#include "Support/Files.h"

QCoro::Task<> Exporter::save(FileDialogs& dialogs, QByteArray data, QString suggestedName)
{
    const std::optional<QString> path = co_await dialogs.chooseSaveFile(suggestedName);
    if (!path)
        throw Cancelled();
    co_await inBackground([data, path] { files::write(*path, data); });
}
