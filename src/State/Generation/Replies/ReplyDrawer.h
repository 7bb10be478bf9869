#pragma once

#include "State/Generation/JobFolders.h"
#include "State/Generation/PageSlot.h"
#include "State/Generation/Replies/ScreenResult.h"

#include <QObject>

/// What drawing one reply achieved.
struct DrawOutcome {
    /// The screens that were stored, in order.
    QList<PageSlot> drawn;
    QList<MadeLayer> made;
    QMap<QString, QString> replaced;
    /// A sentence on each screen or layer that failed.
    QStringList errors;
};

/// A stored screen, written to a file for the tool to look at.
struct SlotPicture {
    PageSlot slot;
    QString path;
};

/// Turns the HTML in a tool's replies into pictures of a set. Destroying it ends its work at the next request.
class ReplyDrawer : public QObject {
public:
    ReplyDrawer(APIClient& client, JobFolders folders, QList<ThemeName> appearances);

    /// Never fails. In an update a screen that names no appearance is drawn once, and components are redrawn.
    QCoro::Task<DrawOutcome> draw(QJsonObject reply, QString page, bool isUpdate);

    /// Puts the stored screens into the review folder; one that cannot be fetched or written is left out.
    QCoro::Task<QList<SlotPicture>> picturesForReview(QString page, QList<PageSlot> drawn);

private:
    QCoro::Task<QString> withAssets(QString html, QJsonObject assets);
    /// Notes a failure in `errors`, which the caller keeps until the task has ended.
    QCoro::Task<std::optional<MadeLayer>> drawLayer(QJsonObject layer, QJsonObject assets, QStringList& errors);

    APIClient& m_client;
    JobFolders m_folders;
    QList<ThemeName> m_appearances;
};
