#pragma once

#include "support/LoopbackServer.h"

#include <QColor>
#include <QSize>

/// Plays the App Store: its lookup service and the pictures of its listings.
/// Point a backend at it with `options.lookupAddress = store.lookupAddress()`.
class StandInStore {
public:
    StandInStore();

    QUrl lookupAddress() const { return server.url("/lookup"); }

    /// Lists an app by "Example Studio" with an icon and screenshots that can be loaded, and gives its store link.
    QString addApp(const QString& id, const QString& name, int screenshots = 3);

    /// Serves a PNG of one colour, and gives its address.
    QUrl addPicture(const QString& path, QSize size, const QColor& color);

    /// What the service answers for each store id, in its own keys ("trackName", "screenshotUrls").
    QMap<QString, QJsonObject> listings;
    LoopbackServer server;
};
