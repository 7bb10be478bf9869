#pragma once

#include "Support/Error.h"

#include <QJsonObject>
#include <QThread>

#include <memory>
#include <mutex>
#include <optional>

class ScriptEngine;

/// What a call gives of the script's result.
enum class ScriptAnswer {
    /// The JSON text that the script returned.
    json,
    /// The string that the script returned as JSON; nothing when it returned something else.
    text,
};

/// A failure of the core script.
class CoreError : public Error {
public:
    static CoreError exception(const QString& text) { return CoreError("Renderer script failed: " + text); }
    static CoreError missingBundle()
    {
        return CoreError("core.js is missing from the app bundle — rebuild with scripts/build.");
    }

private:
    using Error::Error;
};

/// Calls the functions of the core script, which runs on a thread of its own. Calls take turns and block their
/// caller, so never make one on the main thread.
class CoreJS {
public:
    /// `folder` holds `core.js` and `assets`. The script is loaded by the first call; a failed load is final.
    explicit CoreJS(const QString& folder);
    ~CoreJS();

    QString assetsRoot() const { return m_folder + "/assets"; }

    /// The function's result, which is undefined when it gave null or nothing. Throws `CoreError`.
    QJsonValue callJSON(const QString& name, const QJsonObject& arguments);

    /// The function's result when that is a string.
    std::optional<QString> string(const QString& name, const QJsonObject& arguments);

    /// The built-in pages, languages, devices, fonts and patterns. Empty, and asked for again, while the script fails.
    QJsonObject catalog();

private:
    std::optional<QString> call(const QString& name, const QJsonObject& arguments, ScriptAnswer answer);
    /// Runs on the script's thread.
    ScriptEngine& ensureContext();

    const QString m_folder;
    QThread m_thread;
    QObject m_threadContext;
    std::unique_ptr<ScriptEngine> m_engine;
    std::exception_ptr m_loadError;

    std::mutex m_catalogLock;
    QJsonObject m_cachedCatalog;
};
