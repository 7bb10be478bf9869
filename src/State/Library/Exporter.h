#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

class FileDialogs;

namespace Exporter {

/// Asks where to save the data and writes it there, whole or not at all. Throws `Cancelled` when the user cancels.
QCoro::Task<> save(FileDialogs& dialogs, QByteArray data, QString suggestedName);

} // namespace Exporter
