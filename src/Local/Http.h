#pragma once

#include "Local/Response.h"

#include <QCoro/QCoroTask>
#include <QUrl>

class QNetworkAccessManager;

/// Loading an address from the network. Call it on a thread with an event loop.
namespace http {

/// The server's reply, whatever its status. Throws when none arrives whole.
QCoro::Task<Response> get(QNetworkAccessManager& network, const QUrl& address);

/// The same over a connection of its own, which gives up when nothing is heard for a minute.
QCoro::Task<Response> get(QUrl address);

} // namespace http
