/*
 * Builds the replies that handlers return, and the failures that carry such a reply up as an
 * exception.
 */
#include "Local/Response.h"

#include "Support/Json.h"

Response Response::json(const QJsonValue& value, int status)
{
    return {.status = status, .mime = "application/json", .body = json::serialize(value)};
}

Response Response::text(const QString& text, int status)
{
    return {.status = status, .mime = "text/plain; charset=utf-8", .body = text.toUtf8()};
}

Response Response::ok(QJsonObject members)
{
    // Inserted last, so it replaces an "ok" among the members.
    members.insert("ok", true);
    return json(members);
}

Response Response::notFound()
{
    return text("Not found", 404);
}

// The base is initialised before the member, so the body is read before the reply is moved.
Failure::Failure(Response reply)
    : Error(QString::fromUtf8(reply.body))
    , response(std::move(reply))
{
}

Failure Failure::refusal(int status, const QString& message)
{
    return Failure(Response::json(QJsonObject{{"ok", false}, {"error", message}}, status));
}
