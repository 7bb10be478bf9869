#pragma once

#include <QList>
#include <QString>

/// The numbers in a list of CSS arguments such as "12, 0.5"; pieces that are no numbers are dropped.
QList<double> cssNumbers(const QString& arguments, QChar separator);
