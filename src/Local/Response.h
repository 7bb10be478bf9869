#pragma once

#include "Support/Error.h"

#include <QJsonObject>
#include <QMap>

/// The backend's reply to one request.
struct Response {
    int status = 200;
    QString mime;
    QByteArray body;
    QMap<QString, QString> headers;

    static Response json(const QJsonValue& value, int status = 200);
    static Response text(const QString& text, int status = 200);
    /// `{"ok": true}` together with `members`.
    static Response ok(QJsonObject members = {});
    static Response notFound();

    bool isSuccess() const { return status >= 200 && status < 300; }
};

/// Thrown by a handler to end the request with a ready reply.
class Failure : public Error {
public:
    explicit Failure(Response reply);

    /// `{"ok": false, "error": message}`.
    static Failure refusal(int status, const QString& message);

    Response response;
};
