#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QUrl>

/// The decoded parameters of a request. A default given to `value` applies to an absent name, not to an empty value.
using Query = QMap<QString, QString>;

/// A request on the private scheme, whichever carrier brought it.
struct Request {
    QString method;
    QString path;
    Query query;
    QByteArray body;
    QString contentType;

    /// Decodes path and query: "+" stays a plus sign, and of two equal names the last counts.
    static Request fromUrl(const QUrl& url, const QString& method = {}, const QByteArray& body = {},
                           const QString& contentType = {});
};

/// "ios" only when the query says exactly that, else "android".
QString os(const Query& query);

/// "light" only when the query says exactly that, else "dark".
QString theme(const Query& query);

/// A request's JSON body; an empty one is an empty object. Throws the 400 reply when it is not JSON, and the 413
/// reply when it would take far more memory than its length.
QJsonValue jsonBody(const QByteArray& body);

/// As `jsonBody`, with any value that is no object read as an empty one.
QJsonObject jsonObject(const QByteArray& body);
