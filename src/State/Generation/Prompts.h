#pragma once

#include "State/Generation/Replies/ReplyDrawer.h"
#include "State/Generation/StyleDirection.h"
#include "State/Generation/UpdatePage.h"

/// What the screens of one new set have in common.
struct SetBrief {
    QString appName;
    QList<DeviceOS> platforms;
    QList<ThemeName> appearances;
    QStringList locales;
    /// The owner's notes about the app.
    QMap<QString, QString> profile;
    std::optional<AppDesign> design;
    StyleDirection direction = StyleDirection::minimal;
    QString rating;
    QString review;
};

/// The instructions for each kind of run of a generation job. Their fixed texts lie in resources/.
namespace prompts {

QString discovery(const QString& appName);

/// `role` is the screenshot's job in the listing.
QString screen(const SetBrief& brief, const FoundScreen& screen, const QString& role);

QString update(const QString& appName, const QString& setId, const UpdatePage& page);

/// `earlierReply` is for a tool that cannot continue the conversation in which it drew the screen.
QString review(const QString& screenName, const QList<SlotPicture>& pictures, const std::optional<QString>& reference,
               const std::optional<QString>& earlierReply);

} // namespace prompts
