#pragma once

#include <QMap>
#include <QString>

/// The text of resources/<name>.txt without the line break that ends the file, with each `{{key}}` filled in.
QString promptFile(const QString& name, const QMap<QString, QString>& values = {});
