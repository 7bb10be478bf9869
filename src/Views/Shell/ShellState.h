#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What the main window shows around its two workspaces.
class ShellState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes it")
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    QString title() const { return "Drovik"; }
};
