#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <algorithm>

/// How a number of the inspector is written, and what typing or stepping makes of it.
class NumberEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value MEMBER m_value NOTIFY changed)
    Q_PROPERTY(double from MEMBER m_from NOTIFY changed)
    Q_PROPERTY(double to MEMBER m_to NOTIFY changed)
    Q_PROPERTY(double step MEMBER m_step NOTIFY changed)
    /// Written after the number. With "%" the value 1 reads as 100.
    Q_PROPERTY(QString unit MEMBER m_unit NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    QString text() const;

    /// Takes a point or a comma, with or without the unit. Anything else, and the text as shown, is ignored.
    Q_INVOKABLE void enter(const QString& typed);
    /// What `enter` makes of a number typed, within the range; null for anything else.
    Q_INVOKABLE QVariant valueOf(const QString& typed) const;
    Q_INVOKABLE void stepBy(int steps);

signals:
    void changed();
    /// Always within the range.
    void entered(double value);

private:
    double scale() const { return m_unit == u"%" ? 100 : 1; }
    void offer(double value);
    double clamped(double value) const { return std::clamp(value, m_from, m_to); }

    double m_value = 0;
    double m_from = 0;
    double m_to = 1;
    double m_step = 1;
    QString m_unit;
};
