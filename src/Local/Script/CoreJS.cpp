#include "Local/Script/CoreJS.h"

#include "Local/Script/ScriptEngine.h"
#include "Support/JsonDecoding.h"

CoreJS::CoreJS(const QString& folder)
    : m_folder(folder)
{
    m_thread.setObjectName("drovik.core-js");
    m_threadContext.moveToThread(&m_thread);
    m_thread.start();
}

CoreJS::~CoreJS()
{
    QMetaObject::invokeMethod(&m_threadContext, [this] { m_engine.reset(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

QJsonValue CoreJS::callJSON(const QString& name, const QJsonObject& arguments)
{
    const std::optional<QString> resultText = call(name, arguments, ScriptAnswer::json);
    // Read on the caller's thread, which leaves the script's one to the script.
    const QJsonValue result = resultText ? json::decodeText<QJsonValue>(resultText->toUtf8()) : QJsonValue();
    return result.isNull() ? QJsonValue(QJsonValue::Undefined) : result;
}

std::optional<QString> CoreJS::string(const QString& name, const QJsonObject& arguments)
{
    // A page's HTML, 150 KB of JSON, took the caller 3 ms to read, and the script's engine a fraction of that.
    return call(name, arguments, ScriptAnswer::text);
}

std::optional<QString> CoreJS::call(const QString& name, const QJsonObject& arguments, ScriptAnswer answer)
{
    // Written on the caller's thread, which leaves the script's one to the script.
    const QString argumentText = QString::fromUtf8(json::serialize(arguments));
    std::optional<QString> resultText;
    std::exception_ptr error;
    QMetaObject::invokeMethod(
        &m_threadContext,
        [&] {
            try {
                resultText = ensureContext().call(name, argumentText, answer);
            } catch (...) {
                error = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (error)
        std::rethrow_exception(error);
    return resultText;
}

QJsonObject CoreJS::catalog()
{
    const std::scoped_lock lock(m_catalogLock);
    if (m_cachedCatalog.isEmpty()) {
        try {
            m_cachedCatalog = callJSON("catalog", {}).toObject();
        } catch (const Error&) {
            // The library still opens; whatever needs the script reports the failure.
        }
    }
    return m_cachedCatalog;
}

ScriptEngine& CoreJS::ensureContext()
{
    if (m_loadError)
        std::rethrow_exception(m_loadError);
    if (!m_engine) {
        try {
            m_engine = std::make_unique<ScriptEngine>(m_folder + "/core.js", assetsRoot());
        } catch (const CoreError&) {
            m_loadError = std::current_exception();
            throw;
        }
    }
    return *m_engine;
}
