#pragma once

#include <QCoro/QCoroTask>
#include <QUrl>

/// Loading an address from the network.
namespace http {

struct Reply {
    int status = 0;
    QByteArray body;

    bool isSuccess() const { return status >= 200 && status < 300; }
};

/// The server's reply, whatever its status. Throws when none arrives whole, or nothing is heard for a minute.
/// Call it on a thread with an event loop.
QCoro::Task<Reply> get(QUrl address);

} // namespace http
