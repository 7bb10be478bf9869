#include "Local/WebEngineSetup.h"

#include "Local/LocalBackend.h"
#include "Local/QuietEngine.h"

#include <QProcess>
#include <QQuickWindow>
#include <QWebEngineUrlScheme>

#include <unistd.h>

#include <cstring>
#include <optional>
#include <vector>

namespace {

/// Our web views show only what the backend hands them, and the renderer shows pages that an AI tool wrote, so the
/// engine makes no connection of its own. Its request filters see URL loads only: these close the other ways out.
const char* const confinement[] = {
    // No address resolves, so no TCP connection starts, TURN over TCP and preconnects included, and no name
    // is looked up: that would carry a page's data to a name server.
    "--host-resolver-rules=MAP * ~NOTFOUND",
    // WebRTC sends UDP to what a page names, STUN and TURN servers too, which no resolver stands in front of.
    "--force-webrtc-ip-handling-policy=disable_non_proxied_udp",
    // A peer connection would also join the local network's multicast group, to hide the machine's addresses
    // behind names that it answers for there.
    "--disable-features=WebRtcHideLocalIpsWithMdns",
    // WebTransport speaks QUIC straight to an address.
    "--disable-blink-features=WebTransport",
    "--disable-quic",
};

/// The engine takes its switches from the arguments after this one, unless the variable is set: then only from that.
constexpr const char* engineArguments = "--webEngineArgs";
constexpr const char* userSwitches = "QTWEBENGINE_CHROMIUM_FLAGS";

/// What the user's variable held, until the engine has started without it.
std::optional<QByteArray>& userValue()
{
    static std::optional<QByteArray> value;
    return value;
}

} // namespace

void webEngineStarted()
{
    if (const std::optional<QByteArray> value = std::exchange(userValue(), std::nullopt))
        qputenv(userSwitches, *value);
}

void setUpWebEngine(int& argc, char**& argv)
{
    quietEngineSetUp();
    QWebEngineUrlScheme scheme(LocalBackend::baseURL.scheme().toUtf8());
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);

    // The application object keeps the arguments for as long as it lives, which is no longer than the process.
    static std::vector<char*> arguments;
    static std::vector<QByteArray> given;
    arguments.assign(argv, argv + argc);
    if (std::none_of(arguments.begin(), arguments.end(),
                     [](const char* argument) { return std::strcmp(argument, engineArguments) == 0; }))
        arguments.push_back(const_cast<char*>(engineArguments));
    // The engine would read the user's switches in place of the arguments: they go among the arguments, split as the
    // engine splits them, and the variable comes back once the engine has started.
    if (qEnvironmentVariableIsSet(userSwitches)) {
        userValue() = qgetenv(userSwitches);
        for (const QString& part : QProcess::splitCommand(QString::fromLocal8Bit(*userValue())))
            given.push_back(part.toLocal8Bit());
        qunsetenv(userSwitches);
    }
    for (QByteArray& part : given)
        arguments.push_back(part.data());
    for (const char* flag : confinement)
        arguments.push_back(const_cast<char*>(flag));
    // Chromium's sandbox refuses to start as root.
    if (::geteuid() == 0)
        arguments.push_back(const_cast<char*>("--no-sandbox"));
    argc = int(arguments.size());
    arguments.push_back(nullptr);
    argv = arguments.data();

    // Software drawing gives the same pixels on every machine, and far quicker captures where there is no GPU.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
