#pragma once

#include "Support/Async.h"

#include <QMap>

#include <functional>

/// Sends the newest version of a set's document once the edits pause. Requests go one at a time: the backend answers
/// in parallel, so an older version could otherwise be stored last. A version counts as unsent until the library has
/// stored it, also while it is on its way: every reader and writer of the set builds on it, and one that could not be
/// stored goes out again with the next flush.
template <typename Document>
class DocumentSaver {
public:
    /// Sends one document, and throws if it was not stored.
    using Send = std::function<QCoro::Task<>(QString set, Document document)>;
    using Fetch = std::function<QCoro::Task<Document>()>;

    DocumentSaver(std::chrono::milliseconds pause, Send send)
        : m_send(std::move(send))
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(pause);
        m_timer.callOnTimeout([this] { flush(); });
    }

    void schedule(const QString& set, const Document& document)
    {
        m_unsent.insert(set, {document, ++m_versions});
        m_timer.start();
    }

    QCoro::Task<> saveNow(const QString& set, const Document& document)
    {
        m_unsent.insert(set, {document, ++m_versions});
        return flush();
    }

    /// As `saveNow`, and throws what kept this set's document from being stored.
    QCoro::Task<> store(QString set, Document document)
    {
        co_await saveNow(set, document);
        if (const std::exception_ptr failure = m_failures.value(set))
            std::rethrow_exception(failure);
    }

    /// Ends the pause, and returns when every request has been answered.
    QCoro::Task<> flush()
    {
        m_timer.stop();
        while (m_sending)
            co_await whileAlive(&m_timer, m_sending->wait());

        m_sending.emplace();
        for (const QString& set : m_unsent.keys()) {
            const Unsent sent = m_unsent.value(set);
            try {
                co_await whileAlive(&m_timer, m_send(set, sent.document));
                m_failures.remove(set);
                ++m_stores[set];
                // A version made while this one was on its way goes out with the next flush.
                if (m_unsent.value(set).version == sent.version)
                    m_unsent.remove(set);
            } catch (const std::exception&) {
                m_failures.insert(set, std::current_exception());
            }
        }
        std::exchange(m_sending, std::nullopt)->resolve();
    }

    std::optional<Document> unsent(const QString& set) const
    {
        return m_unsent.contains(set) ? std::optional(m_unsent.value(set).document) : std::nullopt;
    }

    /// Every set's document that is not stored yet.
    QMap<QString, Document> allUnsent() const
    {
        QMap<QString, Document> documents;
        for (auto unsent = m_unsent.cbegin(); unsent != m_unsent.cend(); ++unsent)
            documents.insert(unsent.key(), unsent->document);
        return documents;
    }

    /// Whether any document waits to be sent, is on its way, or was not stored.
    bool hasUnsent() const { return !m_unsent.isEmpty(); }

    /// The set's document as its readers must see it: the version not yet stored, else the one that `fetch` reads.
    /// Reads again if a version was stored meanwhile, since the reply may be older. Throws what `fetch` throws, unless
    /// a version is unsent.
    QCoro::Task<Document> newest(QString set, Fetch fetch)
    {
        for (;;) {
            const int stores = m_stores.value(set);
            std::optional<Document> stored;
            std::exception_ptr failure;
            try {
                stored = co_await whileAlive(&m_timer, fetch());
            } catch (const std::exception&) {
                failure = std::current_exception();
            }
            if (const std::optional<Document> document = unsent(set))
                co_return *document;
            if (failure)
                std::rethrow_exception(failure);
            if (m_stores.value(set) == stores)
                co_return std::move(*stored);
        }
    }

private:
    struct Unsent {
        Document document;
        /// Tells a version from the ones scheduled after it.
        int version = 0;
    };

    Send m_send;
    QTimer m_timer;
    QMap<QString, Unsent> m_unsent;
    int m_versions = 0;
    /// How many versions of each set were stored.
    QMap<QString, int> m_stores;
    /// Why the last request for a set failed.
    QMap<QString, std::exception_ptr> m_failures;
    std::optional<Completion<>> m_sending;
};
