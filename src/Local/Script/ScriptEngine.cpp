/*
 * Loads the core script into a `QJSEngine` and passes calls to it through a small guarding
 * function. Arguments go in as JSON text, and a failure comes back as a property of the outcome,
 * which `call` turns into a `CoreError`.
 */
#include "Local/Script/ScriptEngine.h"

#include "Local/Script/CoreJS.h"
#include "Support/Files.h"

ScriptEngine::ScriptEngine(const QString& scriptFile, const QString& assetsRoot)
    : m_host(assetsRoot)
{
    const std::optional<QByteArray> script = files::read(scriptFile);
    if (!script)
        throw CoreError::missingBundle();

    // The host is a member without a parent. Left to the script's ownership, it could be deleted
    // by the garbage collector.
    QJSEngine::setObjectOwnership(&m_host, QJSEngine::CppOwnership);
    m_engine.globalObject().setProperty("__drovikHost", m_engine.newQObject(&m_host));

    // The trace is the only sign of a thrown value that is no `Error`.
    QStringList exceptionTrace;
    const QJSValue outcome = m_engine.evaluate(QString::fromUtf8(*script), scriptFile, 1, &exceptionTrace);
    if (outcome.isError() || !exceptionTrace.isEmpty()) {
        const QString message = outcome.toString();
        throw CoreError::exception(message.isEmpty() ? "load failed" : message);
    }
    m_guardedCall = m_engine.evaluate(files::resourceText(":/Local/Script/resources/guarded-call.js"));
}

std::optional<QString> ScriptEngine::call(const QString& name, const QString& arguments, ScriptAnswer answer)
{
    const QJSValue outcome = m_guardedCall.call({name, arguments, answer == ScriptAnswer::text});
    if (outcome.isError())
        throw CoreError::exception(outcome.toString());
    // The guard reports a failure as a string here; the check above catches an error from the
    // guard itself.
    if (const QJSValue exception = outcome.property("exception"); exception.isString())
        throw CoreError::exception(exception.toString());
    const QJSValue text = outcome.property("text");
    return text.isString() ? std::optional(text.toString()) : std::nullopt;
}
