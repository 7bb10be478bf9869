#pragma once

#include <QString>

/// Whether a message in Qt's log is about our QML.
bool isAboutQml(const QMessageLogContext& context, const QString& message);
