#pragma once

#include "Local/Request.h"
#include "Local/Response.h"

#include <QTcpServer>

#include <functional>

/// A small HTTP server on this machine that answers GETs. It runs on the test's own event loop, so wait for its
/// clients with `await` or `eventually`.
class LoopbackServer {
public:
    using Handler = std::function<Response(const Request&)>;

    LoopbackServer();

    /// The address of a path, which may have a query.
    QUrl url(const QString& path) const;

    /// Answers the path from now on, and gives its address. Any path without an answer gets a 404.
    QUrl serve(const QString& path, Handler handler);
    QUrl serve(const QString& path, const Response& response);

    /// Requests are still recorded, but none is answered until `resume`.
    void pause() { m_isPaused = true; }
    void resume();

    /// The requests that came for the path.
    QList<Request> requests(const QString& path) const { return m_requests.value(path); }

    /// Stops listening: its addresses now refuse connections.
    void close() { m_server.close(); }

private:
    void receive(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Request& request) const;

    QTcpServer m_server;
    quint16 m_port = 0;
    QMap<QString, Handler> m_handlers;
    QMap<QString, QList<Request>> m_requests;
    QList<std::pair<QPointer<QTcpSocket>, Request>> m_waiting;
    bool m_isPaused = false;
};
