#pragma once

#include "Views/Inspector/Fill/HSBColor.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The working colour of a picker. It follows the host's `hex`, and reports only what the user does.
class ColorPickerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString hex READ hex WRITE setHex NOTIFY changed)
    Q_PROPERTY(double hue READ hue NOTIFY changed)
    Q_PROPERTY(double saturation READ saturation NOTIFY changed)
    Q_PROPERTY(double brightness READ brightness NOTIFY changed)
    /// Of the hex field: six digits, or whatever the user has typed there.
    Q_PROPERTY(QString hexText READ hexText NOTIFY changed)

public:
    QString hex() const { return m_hostHex; }
    void setHex(const QString& hex);
    double hue() const { return m_color.h; }
    double saturation() const { return m_color.s; }
    double brightness() const { return m_color.b; }
    QString hexText() const { return m_hexText; }

    /// Forgets the working colour, for a host that now edits another one.
    Q_INVOKABLE void restart();
    /// Positions are shares of the width and the height; those outside count as the nearest edge.
    Q_INVOKABLE void dragSquare(double x, double y);
    Q_INVOKABLE void dragHue(double x);
    Q_INVOKABLE void typeHex(const QString& text);
    Q_INVOKABLE void applyHex();
    Q_INVOKABLE void sampleScreen() { sample(); }

signals:
    void changed();
    void edited(const QString& colour);

private:
    void show(const HSBColor& color);
    void pick(const HSBColor& color);
    QCoro::Task<> sample();

    QString m_hostHex;
    HSBColor m_color;
    QString m_hexText = "000000";
};
