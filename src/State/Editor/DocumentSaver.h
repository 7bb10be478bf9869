#pragma once

#include "Support/Async.h"

#include <QMap>

#include <functional>

/// Sends the newest version of a set's document once the edits pause. Requests go one at a time: the backend answers
/// in parallel, so an older version could otherwise be stored last. A version that could not be stored is kept, and
/// the next flush sends it again.
template <typename Document>
class DocumentSaver {
public:
    /// Sends one document, and throws if it was not stored.
    using Send = std::function<QCoro::Task<>(QString set, Document document)>;

    DocumentSaver(std::chrono::milliseconds pause, Send send)
        : m_send(std::move(send))
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(pause);
        m_timer.callOnTimeout([this] { flush(); });
    }

    void schedule(const QString& set, const Document& document)
    {
        m_unsent.insert(set, document);
        m_timer.start();
    }

    QCoro::Task<> saveNow(const QString& set, const Document& document)
    {
        m_unsent.insert(set, document);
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
            const Document document = m_unsent.take(set);
            try {
                co_await whileAlive(&m_timer, m_send(set, document));
                m_failures.remove(set);
            } catch (const std::exception&) {
                m_failures.insert(set, std::current_exception());
                // A newer version already holds this one's changes.
                if (!m_unsent.contains(set))
                    m_unsent.insert(set, document);
            }
        }
        std::exchange(m_sending, std::nullopt)->resolve();
    }

    std::optional<Document> unsent(const QString& set) const
    {
        return m_unsent.contains(set) ? std::optional(m_unsent.value(set)) : std::nullopt;
    }

    /// Whether any document waits to be sent, is on its way, or was not stored.
    bool hasUnsent() const { return !m_unsent.isEmpty() || m_sending.has_value(); }

private:
    Send m_send;
    QTimer m_timer;
    QMap<QString, Document> m_unsent;
    /// Why the last request for a set failed.
    QMap<QString, std::exception_ptr> m_failures;
    std::optional<Completion<>> m_sending;
};
