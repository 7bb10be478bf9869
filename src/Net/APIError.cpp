/*
 * Chooses the message for a failed request: the text that came with the reply where there is one,
 * or else a fixed sentence.
 */
#include "Net/APIError.h"

#include "Support/Json.h"

namespace {

// A body that is no object, or has no `error` string, falls through to its plain text, such as
// `Not found`. Bytes that are not UTF-8 give an empty string, so they never show up as a message.
QString textOf(const QByteArray& body)
{
    const QString message = json::parse(body).value_or(QJsonValue())[u"error"].toString();
    if (!message.isEmpty())
        return message;
    return body.isValidUtf8() ? QString::fromUtf8(body) : QString();
}

} // namespace

APIError APIError::http(int status, const QByteArray& body)
{
    // Trimming makes a blank body count as empty: status 502 with a lone line feed gives "The
    // request failed (502)."
    const QString text = textOf(body).trimmed();
    return APIError(text.isEmpty() ? QString("The request failed (%1).").arg(status) : text);
}

APIError APIError::notAnImage(const QByteArray& body)
{
    const QString text = textOf(body);
    return APIError(text.isEmpty() ? "No image came back." : text);
}

APIError APIError::noServer()
{
    return APIError("The library isn’t open.");
}
