#pragma once

#include "Local/Script/CoreJS.h"
#include "Local/Script/ScriptHost.h"

#include <QJSEngine>

/// The loaded core script. It must be made, used and destroyed on one thread; failures are `CoreError`s.
class ScriptEngine {
public:
    ScriptEngine(const QString& scriptFile, const QString& assetsRoot);

    /// Passes JSON text to `DrovikCore.call`, and gives what it returns, if anything.
    std::optional<QString> call(const QString& name, const QString& arguments,
                                ScriptAnswer answer = ScriptAnswer::json);

private:
    ScriptHost m_host;
    QJSEngine m_engine;
    QJSValue m_guardedCall;
};
