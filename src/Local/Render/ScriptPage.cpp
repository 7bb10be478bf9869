/*
 * Runs scripts in a host document and in the page framed by it, and turns their console lines into
 * results. A call makes a fresh token, fills it into a script and returns a completion, which a
 * later console line starting with that token settles. A second, longer-lived token marks the
 * lines that report a changed host. Both kinds of line arrive in `javaScriptConsoleMessage`, and
 * `readdress` must come before the next host is loaded.
 */
#include "Local/Render/ScriptPage.h"

#include "Local/Render/RenderError.h"
#include "Local/Render/RenderProfile.h"
#include "Support/Files.h"
#include "Support/Json.h"
#include "Support/Text.h"

#include <QUuid>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace {

std::exception_ptr scriptError(const QString& message)
{
    return std::make_exception_ptr(RenderError("A script failed in the rendered page: " + message));
}

QString resource(const QString& name)
{
    return files::resourceText(":/Local/Render/resources/" + name);
}

QString newToken()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace

QString jsString(const QString& text)
{
    // A JSON string is also a JavaScript literal, quotes included: a"b becomes "a\"b".
    return QString::fromUtf8(json::serialize(text));
}

ScriptPage::ScriptPage(RenderProfile& profile, QUrl page)
    : QWebEnginePage(&profile)
    , m_profile(profile)
    , m_pageAddress(std::move(page))
    , m_key(newToken())
    , m_hostToken(newToken())
{
    connect(this, &QWebEnginePage::featurePermissionRequested, this, [this](const QUrl& origin, Feature feature) {
        setFeaturePermission(origin, feature, PermissionDeniedByUser);
    });
    connect(this, &QWebEnginePage::fullScreenRequested, this,
            [](QWebEngineFullScreenRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
            [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });

    // The agent has to be in place before the first load, as it is injected when a document is
    // created.
    addAgent();
}

void ScriptPage::readdress(QUrl page)
{
    m_hostChanged = nullptr;
    m_pageAddress = std::move(page);
    m_key = newToken();
    m_hostToken = newToken();
    // The collection holds scripts with their values already filled in, so new tokens take effect
    // only once the old agent has been replaced.
    for (const QWebEngineScript& agent : scripts().find("agent"))
        scripts().remove(agent);
    addAgent();
}

void ScriptPage::addAgent()
{
    QWebEngineScript agent;
    agent.setName("agent");
    agent.setWorldId(QWebEngineScript::ApplicationWorld);
    agent.setInjectionPoint(QWebEngineScript::DocumentCreation);
    // The page lies in a frame of the host, where a script for the main frame alone would not run.
    agent.setRunsOnSubFrames(true);
    agent.setSourceCode(text::fill(
        resource("agent.js"),
        {{"page", jsString(m_pageAddress.toString())}, {"key", jsString(m_key)}, {"watch", jsString(m_hostToken)}}));
    scripts().insert(agent);
}

Completion<QJsonValue> ScriptPage::call(const QString& body)
{
    static const QString poster = resource("call.js");
    m_token = newToken();
    // The body goes in as a string literal here, whereas `callHost` pastes it in as code.
    return start(text::fill(poster, {{"token", jsString(m_token)}, {"body", jsString(body)}}));
}

Completion<QJsonValue> ScriptPage::callHost(const QString& body)
{
    static const QString wrapper = resource("host-call.js");
    m_token = newToken();
    return start(text::fill(wrapper, {{"token", jsString(m_token)}, {"body", body}}));
}

Completion<QJsonValue> ScriptPage::start(const QString& script)
{
    // Each call gets a completion of its own, and the callback holds that one, so a late answer to
    // an earlier script cannot reject a newer call. The callback reports only a failed start;
    // success comes through the console.
    m_outcome = {};
    runJavaScript(script, QWebEngineScript::ApplicationWorld, [outcome = m_outcome](const QVariant& hasStarted) {
        if (!hasStarted.toBool())
            outcome.reject(scriptError("it could not be started"));
    });
    return m_outcome;
}

void ScriptPage::watchHost(std::function<void()> changed)
{
    static const QString watch = resource("watch.js");
    m_hostChanged = std::move(changed);
    runJavaScript(text::fill(watch, {{"token", jsString(m_hostToken)}, {"key", jsString(m_key)}}),
                  QWebEngineScript::ApplicationWorld);
}

bool ScriptPage::acceptNavigationRequest(const QUrl& address, NavigationType type, bool isMainFrame)
{
    // Typed is the type of a load that the application asks for. Links, forms, redirects and
    // reloads therefore cannot move the host away.
    if (isMainFrame)
        return type == NavigationTypeTyped;
    return type != NavigationTypeReload && m_profile.allows(address);
}

void ScriptPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int, const QString&)
{
    // This line is swallowed even when nobody watches, so that it is not taken for an outcome
    // after `unwatchHost`.
    if (message == m_hostToken) {
        if (m_hostChanged)
            m_hostChanged();
        return;
    }
    // Every string starts with the empty one, so without the first test any message before the
    // first call would count as an outcome.
    if (m_token.isEmpty() || !message.startsWith(m_token))
        return;
    // After the token comes a JSON object: {"value":3} resolves the call with 3, and {"error":"x"}
    // rejects it with x in the message. Text that does not parse is treated as an error too, so
    // the caller is not left waiting.
    const QJsonValue outcome = json::parse(message.sliced(m_token.size()).toUtf8())
                                   .value_or(QJsonObject{{"error", "its result could not be read"}});
    if (const std::optional<QString> error = json::string(outcome["error"]))
        m_outcome.reject(scriptError(*error));
    else
        m_outcome.resolve(outcome["value"]);
}

void ScriptPage::javaScriptAlert(const QUrl&, const QString&) { }

bool ScriptPage::javaScriptConfirm(const QUrl&, const QString&)
{
    return false;
}

bool ScriptPage::javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*)
{
    // False counts as cancelled, so `answer` is left unset.
    return false;
}

QStringList ScriptPage::chooseFiles(FileSelectionMode, const QStringList&, const QStringList&)
{
    return {};
}
