#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

class FileDialogs;

namespace Exporter {

/// Asks where to save the data and writes it there, whole or not at all, and gives the path. Throws `Cancelled` when
/// the user cancels.
QCoro::Task<QString> save(FileDialogs& dialogs, QByteArray data, QString suggestedName);

/// What tells the user that `path` was written.
QString savedMessage(const QString& path);

/// A name for a file that stands for `name`, which may hold anything a user types: what a file name cannot hold
/// becomes "-". Empty when nothing is left.
QString fileNameFrom(const QString& name);

} // namespace Exporter
