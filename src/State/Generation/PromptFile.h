#pragma once

#include <QMap>
#include <QString>

/// The text of resources/<name>.txt without the line break that ends the file, with each `{{key}}` filled in.
QString promptFile(const QString& name, const QMap<QString, QString>& values = {});
/// The same for a resource anywhere.
QString promptAt(const QString& path, const QMap<QString, QString>& values);
