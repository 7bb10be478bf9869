#pragma once

#include <QString>

/// The words by which texts name the machine, its file manager and its keys.
namespace wording {

inline const QString thisComputer = QStringLiteral("this computer");
inline const QString showInFileManager = QStringLiteral("Show in File Manager");
inline const QString fileManager = QStringLiteral("the file manager");
inline const QString commandKey = QStringLiteral("Ctrl");
inline const QString optionKey = QStringLiteral("Alt");

} // namespace wording
