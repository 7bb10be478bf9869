#pragma once

#include "Net/AppConfig.h"
#include "Net/Platform.h"

#include <QJsonObject>
#include <QMap>

#include <set>

/// What the owner says about an app, as typed.
struct AppProfile {
    /// In the order of `DeviceOS`, which has iOS first.
    std::set<DeviceOS> platforms;
    QString about;
    QString audience;
    QString category;

    static AppProfile of(const AppSummary& app);
    static QStringList categories();

    QStringList platformNames() const;
    /// With each blank text taken from `stored`.
    AppProfile completedBy(const AppProfile& stored) const;

    // Blank texts are left out of all three.
    QJsonObject toJson() const;
    /// The texts in one line.
    QString summary() const;
    /// The texts by the labels that an AI tool reads.
    QMap<QString, QString> notes() const;
};
