/*
 * Receives the preview page's calls and hands them to the listener, or to the backend for
 * decorations. Messages are answered by callbacks at once, whereas a decoration request runs as a
 * coroutine and answers later by a signal that carries the page's own request number.
 */
#include "Views/Canvas/Preview/PreviewHost.h"

#include "Local/Request.h"
#include "Net/APIClient.h"
#include "State/Editor/CanvasRects.h"
#include "Support/Async.h"
#include "Support/JsonDecoding.h"

namespace {

std::optional<CanvasRects> readRects(const QString& text)
{
    try {
        return json::decodeText<CanvasRects>(text.toUtf8());
    } catch (const json::DecodingError&) {
        return std::nullopt;
    }
}

// Placing the query in an otherwise empty address lets `Request` do the parsing.
QueryItems readQuery(const QString& query)
{
    QUrl address;
    address.setQuery(query);
    const Request request = Request::fromUrl(address);
    QueryItems items;
    for (const auto& [name, value] : request.query.asKeyValueRange())
        items.insert(name, value);
    return items;
}

} // namespace

PreviewHost::PreviewHost(APIClient& client, Listener listener, QObject* parent)
    : QObject(parent)
    , m_client(client)
    , m_listener(std::move(listener))
{
}

void PreviewHost::post(const QString& name, const QString& body)
{
    // Any name but "rects" counts as the page being ready.
    if (name != "rects")
        m_listener.onReady();
    else if (const auto rects = readRects(body))
        m_listener.onRects(*rects);
}

void PreviewHost::decor(const QString& query, const QString& body, int requestId)
{
    fetchDecor(query, body, requestId);
}

// The strings are taken by value, because the coroutine outlasts the call whose references it was
// given.
QCoro::Task<> PreviewHost::fetchDecor(QString query, QString body, int requestId)
{
    const std::optional<QByteArray> reply = co_await whileAlive(
        this, attempt(m_client.send("POST", "/api/decor", readQuery(query), body.toUtf8(), "application/json")));
    // A failed request is answered too, with false and an empty text, so that the page is not left
    // waiting.
    emit decorReady(requestId, reply.has_value(), QString::fromUtf8(reply.value_or("")));
}
