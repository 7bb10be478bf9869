#pragma once

#include "Support/Async.h"

#include <QMap>

#include <functional>

/// Sends the newest version of a set's document once the edits pause. Requests go one at a time: the backend answers
/// in parallel, so an older version could otherwise be stored last.
template <typename Document>
class DocumentSaver {
public:
    /// Sends one document and tells whether the saver is done with it; if not, the next flush sends it again.
    using Send = std::function<QCoro::Task<bool>(QString set, Document document)>;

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

    /// Ends the pause, and returns when every request has been answered.
    QCoro::Task<> flush()
    {
        m_timer.stop();
        while (m_sending)
            co_await whileAlive(&m_timer, m_sending->wait());

        m_sending.emplace();
        for (const QString& set : m_unsent.keys()) {
            const Document document = m_unsent.take(set);
            const bool isDone = co_await whileAlive(&m_timer, m_send(set, document));
            // A newer version already holds this one's changes.
            if (!isDone && !m_unsent.contains(set))
                m_unsent.insert(set, document);
        }
        std::exchange(m_sending, std::nullopt)->resolve();
    }

    std::optional<Document> unsent(const QString& set) const
    {
        return m_unsent.contains(set) ? std::optional(m_unsent.value(set)) : std::nullopt;
    }

private:
    Send m_send;
    QTimer m_timer;
    QMap<QString, Document> m_unsent;
    std::optional<Completion<>> m_sending;
};
