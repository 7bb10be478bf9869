#pragma once

#include <QUrl>
#include <QVersionNumber>

/// The newest version of the application, and where people get it.
struct Release {
    QVersionNumber version;
    QUrl address;
};

/// Reads an update feed (docs/updates.md). Throws unless it is well formed and signed for `publicKey`, which is the
/// key's raw bytes.
Release verifiedRelease(const QByteArray& feed, const QByteArray& publicKey);
