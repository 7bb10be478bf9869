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

namespace {

std::exception_ptr scriptError(const QString& message)
{
    return std::make_exception_ptr(RenderError("A script failed in the rendered page: " + message));
}

} // namespace

QString jsString(const QString& text)
{
    return QString::fromUtf8(json::serialize(text));
}

ScriptPage::ScriptPage(RenderProfile& profile, QObject* parent)
    : QWebEnginePage(&profile, parent)
    , m_profile(profile)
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
}

Completion<QJsonValue> ScriptPage::call(const QString& body)
{
    static const QString wrapper = files::resourceText(":/Local/Render/resources/call.js");
    m_token = QUuid::createUuid().toString(QUuid::Id128);
    m_outcome = {};
    runJavaScript(text::fill(wrapper, {{"token", m_token}, {"body", body}}), QWebEngineScript::ApplicationWorld,
                  [outcome = m_outcome](const QVariant& hasStarted) {
                      if (!hasStarted.toBool())
                          outcome.reject(scriptError("it could not be started"));
                  });
    return m_outcome;
}

void ScriptPage::watchHost(std::function<void()> changed)
{
    static const QString watch = files::resourceText(":/Local/Render/resources/watch.js");
    m_hostToken = QUuid::createUuid().toString(QUuid::Id128);
    m_hostChanged = std::move(changed);
    runJavaScript(text::fill(watch, {{"token", m_hostToken}}), QWebEngineScript::ApplicationWorld);
}

bool ScriptPage::acceptNavigationRequest(const QUrl& address, NavigationType type, bool isMainFrame)
{
    if (isMainFrame)
        return type == NavigationTypeTyped;
    return type != NavigationTypeReload && m_profile.allows(address);
}

void ScriptPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int, const QString&)
{
    if (!m_hostToken.isEmpty() && message == m_hostToken) {
        m_hostChanged();
        return;
    }
    if (m_token.isEmpty() || !message.startsWith(m_token))
        return;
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
    return false;
}

QStringList ScriptPage::chooseFiles(FileSelectionMode, const QStringList&, const QStringList&)
{
    return {};
}
