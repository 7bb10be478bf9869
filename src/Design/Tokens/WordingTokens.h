/*
 * Hands the constants of the `wording` namespace to QML as read-only properties of a singleton
 * named `Wording`. The properties are CONSTANT, so bindings never hear of a change, and a getter's
 * answer must stay the same while the program runs.
 */
#pragma once

#include "Support/Wording.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The platform's words, for texts that are written in QML.
class WordingTokens : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Wording)
    QML_SINGLETON
    Q_PROPERTY(QString thisComputer READ thisComputer CONSTANT)
    Q_PROPERTY(QString showInFileManager READ showInFileManager CONSTANT)
    Q_PROPERTY(QString commandKey READ commandKey CONSTANT)
    Q_PROPERTY(QString optionKey READ optionKey CONSTANT)

public:
    QString thisComputer() const { return wording::thisComputer; }
    QString showInFileManager() const { return wording::showInFileManager; }
    QString commandKey() const { return wording::commandKey; }
    QString optionKey() const { return wording::optionKey; }
};
