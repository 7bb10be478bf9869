#pragma once

#include "State/Chat/ChatFocus.h"

#include <QJsonObject>
#include <QSet>

/// Applies the change list of a reply to the page.
namespace ChatChanges {

struct Result {
    /// One line for each change that took effect, then the notes on layers that followed the phone.
    QStringList applied;
    /// The languages whose title was set.
    QSet<QString> locales;
    /// Why the list was given up part-way, if it was.
    std::optional<ChatFocus::Lost> interruption;
};

/// Applies the operations in order as one undo step, and carries the layers on the phone along with it. Never fails.
QCoro::Task<Result> apply(QList<QJsonObject> changes, ChatFocus focus);

} // namespace ChatChanges
