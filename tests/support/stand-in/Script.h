#pragma once

#include <QDir>
#include <QJsonObject>

/// The rule of the script in `home` that answers the prompt, with its texts filled in; empty when none does.
QJsonObject ruleFor(const QDir& home, const QString& prompt);
