#include "Local/QuietEngine.h"

#include <QLoggingCategory>

namespace {

// Off unless asked for: only its warnings are ever looked at.
Q_LOGGING_CATEGORY(engineSetUp, "drovik.engine.setup", QtCriticalMsg)

QtMessageHandler passedOn = nullptr;

/// The engine's report of its switches and graphics, and Qt Quick's words on types of the engine's own QML module
/// that nobody uses, at every start.
bool isAboutSetUp(const QMessageLogContext& context, const QString& message)
{
    if (context.category && qstrcmp(context.category, "qt.webenginecontext") == 0)
        return true;
    // Some end with a line break of their own.
    const QStringView text = QStringView(message).trimmed();
    return text == u"No suitable graphics backend found"
        || text.endsWith(u" is neither a QObject, nor default- and copy-constructible. You should not use it as a "
                         u"QML type.");
}

void filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (isAboutSetUp(context, message) && !engineSetUp().isWarningEnabled())
        return;
    if (passedOn)
        passedOn(type, context, message);
}

} // namespace

void quietEngineSetUp()
{
    if (!passedOn)
        passedOn = qInstallMessageHandler(filter);
}
