#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

/// The names and contents of an archive's entries, in its order.
using ZipEntries = QList<std::pair<QString, QByteArray>>;

/// Checks and unpacks an archive with the system's `unzip`. Throws `Error` when that refuses it.
ZipEntries unzipped(const QByteArray& archive);
