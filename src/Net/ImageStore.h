#pragma once

#include "Support/Completion.h"

#include <QCache>
#include <QImage>
#include <QUrl>

class APIClient;

/// Loads pictures by address for the views: each address once at a time, decoded off the main thread, and kept in
/// memory until the cache is full.
class ImageStore : public QObject {
public:
    static constexpr qsizetype standardCostLimit = 192 * 1024 * 1024;

    explicit ImageStore(APIClient& client, qsizetype costLimit = standardCostLimit);

    /// Nothing if it cannot be loaded; the next call then tries again.
    QCoro::Task<std::optional<QImage>> image(QUrl url);
    std::optional<QImage> cached(const QUrl& url) const;
    /// Empties the cache. Loads under way still end in it.
    void drop();

private:
    using Waiter = Completion<std::optional<QImage>>;

    QCoro::Task<> load(QUrl url);

    APIClient& m_client;
    QCache<QUrl, QImage> m_cache;
    QHash<QUrl, QList<Waiter>> m_inFlight;
};
