#pragma once

#include "Local/Script/ScriptHost.h"

#include <QJSEngine>

/// The loaded core script. It must be made, used and destroyed on one thread; failures are `CoreError`s.
class ScriptEngine {
public:
    ScriptEngine(const QString& scriptFile, const QString& assetsRoot);

    /// Passes JSON text to `DrovikCore.call`, and gives the text that it returns, if any.
    std::optional<QString> call(const QString& name, const QString& arguments);

private:
    ScriptHost m_host;
    QJSEngine m_engine;
    QJSValue m_guardedCall;
};
