#pragma once

#include <QJsonObject>

#include <optional>

struct PageVariant;

/// The names of a built-in screen's captures in the render cache.
struct CaptureNames {
    QString hero;
    QString heroRect;
    QString phone;
};

/// How the core script wants a page drawn.
struct Plan {
    /// Resolved: every field has a value.
    QJsonObject style;
    std::optional<QString> title;
    /// Whether an element of the screen is captured apart from the phone.
    bool withHero = false;
    CaptureNames captures;
    /// Where the preview looks for the captures.
    CaptureNames heroCaptures;
    /// The cache name of the bare device screen.
    QString kesmo;

    /// Reads the script's reply. Whatever it lacks, or gives in another form, takes its default.
    static Plan fromReply(const QJsonValue& reply, const PageVariant& variant);
};
