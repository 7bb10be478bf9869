#include "Local/WebEngineSetup.h"

#include "Local/LocalBackend.h"
#include "Local/QuietEngine.h"

#include <QQuickWindow>
#include <QWebEngineUrlScheme>

#include <unistd.h>

namespace {

/// Our web views show only what the backend hands them, and the renderer shows pages that an AI tool wrote, so the
/// engine makes no connection of its own. Its request filters see URL loads only: these close the other ways out.
const char* const confinement[] = {
    // No address resolves, so no TCP connection starts, TURN over TCP and preconnects included, and no name
    // is looked up: that would carry a page's data to a name server.
    R"("--host-resolver-rules=MAP * ~NOTFOUND")",
    // WebRTC sends UDP to what a page names, STUN and TURN servers too, which no resolver stands in front of.
    "--force-webrtc-ip-handling-policy=disable_non_proxied_udp",
    // WebTransport speaks QUIC straight to an address.
    "--disable-blink-features=WebTransport",
    "--disable-quic",
};

void addEngineFlags()
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    for (const char* flag : confinement)
        flags += ' ' + QByteArray(flag);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
}

} // namespace

void setUpWebEngine()
{
    quietEngineSetUp();
    QWebEngineUrlScheme scheme(LocalBackend::baseURL.scheme().toUtf8());
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);

    addEngineFlags();

    // Chromium's sandbox refuses to start as root.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    // Software drawing gives the same pixels on every machine, and far quicker captures where there is no GPU.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
