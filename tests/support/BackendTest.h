#pragma once

#include "Local/LocalBackend.h"
#include "Local/LocalURLProtocol.h"
#include "support/Testing.h"

#include <QTemporaryDir>

/// A test with a real backend on a library of its own. Addresses are paths with their query: "/api/pages?set=a".
class BackendTest : public testing::Test {
protected:
    Response send(const QString& method, const QString& address, const QByteArray& body = {},
                  const QString& contentType = {});
    Response get(const QString& address) { return send("GET", address); }
    Response post(const QString& address, const QJsonValue& body);

    /// The backend is made on first use, so a test can change `options` or prepare files before that.
    LocalBackend& backend();
    Carrier& carrier();
    /// Ends the backend as quitting would; the next request starts another on the same library.
    void restart();

    QTemporaryDir folder;
    LocalBackend::Options options{.library = {folder.filePath("library")}};

private:
    std::optional<LocalBackend> m_backend;
    std::optional<LocalURLProtocol> m_carrier;
};

/// The reply's body as JSON; undefined when it is none.
QJsonValue jsonOf(const Response& response);
