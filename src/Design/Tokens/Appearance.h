#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What `Colors` takes from the desktop: light or dark, and the accent. DROVIK_APPEARANCE=light or dark forces either.
class Appearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isDark READ isDark NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)

public:
    explicit Appearance(QObject* parent = nullptr);

    bool isDark() const;
    QColor accent() const;

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
