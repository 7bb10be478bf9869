#pragma once

#include <QCoro/QCoroTask>
#include <QUrl>

#include <optional>

class APIClient;

/// The private folder in which the AI tool works on a set, with the one picture that it may look at.
struct ChatFolder {
    QString path;
    /// The page's render; absent when it could not be fetched.
    std::optional<QString> picture;

    /// Throws `Error` when the folder or the picture cannot be written.
    static QCoro::Task<ChatFolder> prepare(APIClient& client, QString setId, QUrl render);
};
