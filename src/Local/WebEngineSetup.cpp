#include "Local/WebEngineSetup.h"

#include "Local/LocalBackend.h"
#include "Local/QuietEngine.h"
#include "Local/ShapingLanguage.h"

#include <QProcess>
#include <QQuickWindow>
#include <QWebEngineProfile>
#include <QWebEngineUrlScheme>

#include <malloc.h>
#include <unistd.h>

#include <optional>
#include <vector>

namespace {

/// A switch that the application sets itself, with the values of a list that it adds to the user's.
struct Confinement {
    QByteArray name;
    QByteArray value;
    bool isList = false;
};

/// Our web views show only what the backend hands them, and the renderer shows pages that an AI tool wrote, so the
/// engine makes no connection of its own. Its request filters see URL loads only: these close the other ways out.
const Confinement confinement[] = {
    // No address resolves, so no TCP connection starts, TURN over TCP and preconnects included, and no name
    // is looked up: that would carry a page's data to a name server.
    {"host-resolver-rules", "MAP * ~NOTFOUND"},
    // WebRTC sends UDP to what a page names, STUN and TURN servers too, which no resolver stands in front of.
    {"force-webrtc-ip-handling-policy", "disable_non_proxied_udp"},
    // A peer connection would also join the local network's multicast group, to hide the machine's addresses
    // behind names that it answers for there. A feature that is disabled stays so, whoever enables it.
    {"disable-features", "WebRtcHideLocalIpsWithMdns", true},
    // WebTransport speaks QUIC straight to an address.
    {"disable-blink-features", "WebTransport", true},
    {"disable-quic", {}},
};

/// Switches of the user's that would undo what keeps a page in, and why.
const std::pair<QByteArrayView, const char*> refused[] = {
    {"single-process", "the engine cannot draw pages of separate profiles in one process"},
    {"disable-web-security", "a drawn page would reach the window around it"},
    {"host-rules", "it would lead a drawn page's connections past the resolver that stops them"},
    {"proxy-server", "a proxy would carry what a drawn page sends out"},
    {"proxy-pac-url", "a proxy would carry what a drawn page sends out"},
    {"proxy-auto-detect", "a proxy would carry what a drawn page sends out"},
};

/// The engine takes its switches from the arguments after this one, unless the variable is set: then only from that.
constexpr QByteArrayView engineArguments = "--webEngineArgs";
constexpr const char* userSwitches = "QTWEBENGINE_CHROMIUM_FLAGS";

/// What the user's variable held, until the engine has started without it.
std::optional<QByteArray>& userValue()
{
    static std::optional<QByteArray> value;
    return value;
}

/// The name and value of a switch as the engine reads one: "--name=value", or with a single dash.
std::optional<std::pair<QByteArray, QByteArray>> switchOf(const QByteArray& argument)
{
    const qsizetype prefix = argument.startsWith("--") ? 2 : argument.startsWith('-') ? 1 : 0;
    if (prefix == 0 || prefix == argument.size())
        return std::nullopt;
    const qsizetype equals = argument.indexOf('=', prefix);
    if (equals < 0)
        return std::pair(argument.mid(prefix), QByteArray());
    return std::pair(argument.mid(prefix, equals - prefix), argument.mid(equals + 1));
}

void leaveOut(const QByteArray& argument, const char* where, const QString& reason)
{
    qWarning().noquote() << QString("Drovik leaves \"%1\" out of %2: %3.")
                                .arg(QString::fromLocal8Bit(argument), QString::fromLatin1(where), reason);
}

/// The application's switches, after those of the user's that leave them standing.
class Switches {
public:
    /// Takes the user's switches from `where`, in order.
    void addUsers(const std::vector<QByteArray>& given, const char* where)
    {
        for (auto argument = given.begin(); argument != given.end(); ++argument) {
            // The engine reads what follows a bare "--" as plain words, ours among them.
            if (*argument == "--") {
                const auto rest = std::distance(argument, given.end()) - 1;
                leaveOut(*argument, where,
                         QString("the engine would read no switch after it, the application's own included")
                             + (rest == 1      ? QString(", and so the word after it goes too")
                                    : rest > 1 ? QString(", and so the %1 words after it go too").arg(rest)
                                               : QString()));
                return;
            }
            if (const auto found = switchOf(*argument))
                addUsers(*argument, found->first, found->second, where);
            else
                m_kept.push_back(*argument);
        }
    }

    /// The user's that were kept, then the application's own, for as long as the process lives.
    std::vector<QByteArray> all() const
    {
        std::vector<QByteArray> all = m_kept;
        for (const Confinement& own : confinement) {
            QByteArray value = own.value;
            if (own.isList && m_lists.contains(own.name))
                value = m_lists.value(own.name) + ',' + value;
            all.push_back("--" + own.name + (value.isEmpty() ? QByteArray() : '=' + value));
        }
        // Chromium's sandbox refuses to start as root.
        if (::geteuid() == 0)
            all.push_back("--no-sandbox");
        return all;
    }

private:
    void addUsers(const QByteArray& argument, const QByteArray& name, const QByteArray& value, const char* where)
    {
        for (const auto& [refusedName, reason] : refused) {
            if (name == refusedName) {
                leaveOut(argument, where, QString::fromLatin1(reason));
                return;
            }
        }
        for (const Confinement& own : confinement) {
            if (name != own.name)
                continue;
            if (own.isList) {
                // The engine reads only the last of a repeated switch: theirs would drop ours, or ours theirs.
                if (!value.isEmpty())
                    m_lists[name] = m_lists.contains(name) ? m_lists[name] + ',' + value : value;
            } else if (value != own.value) {
                leaveOut(argument, where, "the application sets it itself, to keep drawn pages off the network");
            }
            return;
        }
        m_kept.push_back(argument);
    }

    std::vector<QByteArray> m_kept;
    QMap<QByteArray, QByteArray> m_lists;
};

/// Has the engine read its switches now, without the user's variable, which then comes back.
void startEngine()
{
    const std::optional<QByteArray> value = std::exchange(userValue(), std::nullopt);
    if (!value)
        return;
    // The engine starts with its first profile, and stays until the application ends.
    {
        const QWebEngineProfile first;
    }
    qputenv(userSwitches, *value);
}

void setUpWebEngine(int& argc, char**& argv)
{
    quietEngineSetUp();
    shapeInNoLanguage();
    QWebEngineUrlScheme scheme(LocalBackend::baseURL.scheme().toUtf8());
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);

    // The engine takes what follows the first of these, in any case, as its switches.
    const auto first = std::find_if(argv, argv + argc, [](const char* argument) {
        return QByteArrayView(argument).compare(engineArguments, Qt::CaseInsensitive) == 0;
    });
    Switches switches;
    switches.addUsers(std::vector<QByteArray>(first + (first == argv + argc ? 0 : 1), argv + argc),
                      "the engine's arguments");
    // The engine would read the user's switches in place of the arguments: they go among the arguments, split as the
    // engine splits them, and the variable comes back once the engine has started.
    if (qEnvironmentVariableIsSet(userSwitches)) {
        userValue() = qgetenv(userSwitches);
        std::vector<QByteArray> given;
        for (const QString& part : QProcess::splitCommand(QString::fromLocal8Bit(*userValue())))
            given.push_back(part.toLocal8Bit());
        switches.addUsers(given, userSwitches);
        qunsetenv(userSwitches);
    }

    // The application object keeps the arguments for as long as it lives, which is no longer than the process.
    static std::vector<QByteArray> engines;
    static std::vector<char*> arguments;
    engines = switches.all();
    arguments.assign(argv, first);
    arguments.push_back(const_cast<char*>(engineArguments.data()));
    for (QByteArray& argument : engines)
        arguments.push_back(argument.data());
    argc = int(arguments.size());
    arguments.push_back(nullptr);
    argv = arguments.data();

    // Software drawing gives the same pixels on every machine, and far quicker captures where there is no GPU.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace

WebEngineApplication::SetUp::SetUp(int& argc, char**& argv)
{
    // Before any thread starts. Pictures of megabytes are made and freed on a dozen threads at once, each of which
    // would otherwise take an arena of its own, where what they freed lies scattered and stays: after 200 pages the
    // application held a fifth more once idle than after 20, and a few arenas held a quarter less all along.
    constexpr int arenas = 4;
    ::mallopt(M_ARENA_MAX, arenas);
    setUpWebEngine(argc, argv);
}

WebEngineApplication::WebEngineApplication(int& argc, char**& argv)
    : WebEngineApplication(SetUp(argc, argv), argc, argv)
{
}

WebEngineApplication::WebEngineApplication(SetUp, int& argc, char**& argv)
    : QApplication(argc, argv)
{
    startEngine();
}
