#pragma once

#include "Views/Common/ViewState.h"

#include <QVariantList>

/// The active app, and the others to switch to.
class AppSwitcherState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    /// Each { appId, name, initial, icon }.
    Q_PROPERTY(QVariantList apps READ apps NOTIFY appsChanged)
    /// As one of `apps`; "Unassigned" with an empty id when the library does not hold the active app.
    Q_PROPERTY(QVariant current READ current NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(bool hasUnassignedSets READ hasUnassignedSets NOTIFY changed)
    Q_PROPERTY(bool showsUnassigned READ showsUnassigned NOTIFY changed)
    Q_PROPERTY(bool canUpdate READ canUpdate NOTIFY changed)

public:
    QVariantList apps() const;
    QVariant current() const;
    QString subtitle() const;
    bool hasUnassignedSets() const;
    bool showsUnassigned() const;
    bool canUpdate() const;

    Q_INVOKABLE void select(const QString& appId);
    Q_INVOKABLE void selectUnassigned();
    Q_INVOKABLE void updateFromCode();

signals:
    void appsChanged();

private:
    void start() override;
};
