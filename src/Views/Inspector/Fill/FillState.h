#pragma once

#include "Views/Common/ViewState.h"

/// What lies behind the phone. No kind is stored: it follows from the colours and from whether there is a picture.
class FillState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FillKind kind READ kind NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(QString from READ from NOTIFY changed)
    Q_PROPERTY(QString via READ via NOTIFY changed)
    Q_PROPERTY(QString to READ to NOTIFY changed)
    Q_PROPERTY(double angle READ angle NOTIFY changed)
    /// Whether the colours are on show, and `reset` has one of them to take back.
    Q_PROPERTY(bool canReset READ canReset NOTIFY changed)

public:
    enum FillKind { Solid, Gradient, Image };
    Q_ENUM(FillKind)

    FillKind kind() const;
    QString label() const;
    QString from() const;
    QString via() const;
    QString to() const;
    double angle() const;
    bool canReset() const;

    /// Makes the fill one of this kind, as far as that needs no further choice: a picture is still to be picked.
    Q_INVOKABLE void switchTo(FillState::FillKind wanted);
    Q_INVOKABLE void setSolid(const QString& color);
    /// Stop 0 is the start, any other the end.
    Q_INVOKABLE void setStop(int stop, const QString& color);
    Q_INVOKABLE void setAngle(double degrees);
    Q_INVOKABLE void swap();
    Q_INVOKABLE void reset();

signals:
    /// The developer switch "debug.fill" wants the popover open.
    void openRequested();

private:
    void start() override;
    void setGradient(const QString& start, const QString& end);
};
