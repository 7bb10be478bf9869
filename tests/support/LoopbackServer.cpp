/*
 * Accepts connections on a free local port and answers them from a table of handlers keyed by
 * path. Each request is recorded first, then answered at once or, while paused, queued with its
 * socket until `resume`. All of it runs in signal handlers, so nothing moves unless the event loop
 * turns.
 */
#include "support/LoopbackServer.h"

#include <QTcpSocket>

LoopbackServer::LoopbackServer()
{
    if (!m_server.listen(QHostAddress::LocalHost))
        throw Error(m_server.errorString());
    // Listening without a port lets the system choose one, so the number is known only now.
    m_port = m_server.serverPort();

    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { receive(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QUrl LoopbackServer::url(const QString& path) const
{
    return QString("http://127.0.0.1:%1").arg(m_port) + path;
}

QUrl LoopbackServer::serve(const QString& path, Handler handler)
{
    m_handlers.insert(path, std::move(handler));
    return url(path);
}

QUrl LoopbackServer::serve(const QString& path, const Response& response)
{
    return serve(path, [response](const Request&) { return response; });
}

void LoopbackServer::resume()
{
    m_isPaused = false;
    // The list is emptied before the first answer, and a client that hung up meanwhile has left a
    // null pointer.
    for (const auto& [socket, request] : std::exchange(m_waiting, {})) {
        if (socket)
            answer(socket, request);
    }
}

void LoopbackServer::receive(QTcpSocket* socket)
{
    // Peeking leaves a half-arrived request in the buffer for the next `readyRead`.
    if (!socket->peek(socket->bytesAvailable()).contains("\r\n\r\n"))
        return;

    // "GET /lookup?id=7 HTTP/1.1" gives "GET" as word 0 and "/lookup?id=7" as word 1.
    const QStringList words = QString::fromUtf8(socket->readAll()).split(u' ');
    const Request request = Request::fromUrl(url(words.value(1)), words.value(0));
    m_requests[request.path].append(request);
    if (m_isPaused)
        m_waiting.append({socket, request});
    else
        answer(socket, request);
}

void LoopbackServer::answer(QTcpSocket* socket, const Request& request) const
{
    const Handler handler = m_handlers.value(request.path);
    const Response response = handler ? handler(request) : Response::notFound();

    // A reply's own headers win, so that it can promise more bytes than it has.
    QMap<QString, QString> headers{{"Connection", "close"},
                                   {"Content-Type", response.mime},
                                   {"Content-Length", QString::number(response.body.size())}};
    headers.insert(response.headers);

    QString head = QString("HTTP/1.1 %1 Status\r\n").arg(response.status);
    for (const auto [name, value] : headers.asKeyValueRange())
        head += name + ": " + value + "\r\n";
    socket->write(head.toUtf8() + "\r\n" + response.body);
    // Closes only once the written bytes have gone out.
    socket->disconnectFromHost();
}
