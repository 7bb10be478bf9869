#include "Local/QuietEngine.h"

#include <QLoggingCategory>

namespace {

// Off unless asked for: only their warnings are ever looked at.
Q_LOGGING_CATEGORY(engineSetUp, "drovik.engine.setup", QtCriticalMsg)
Q_LOGGING_CATEGORY(textFallback, "drovik.text.fallback", QtCriticalMsg)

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

/// Qt's note that a face of the font cannot shape a script, on its way to the next face: the text is drawn whole all
/// the same. A run of the script takes in the marks, spaces and flags beside it, and whatever of those the script's
/// own face lacks has Qt try the interface's faces for that script too.
bool isAboutFallback(const QString& message)
{
    return QStringView(message).trimmed().startsWith(u"OpenType support missing for ");
}

void filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (isAboutSetUp(context, message) && !engineSetUp().isWarningEnabled())
        return;
    if (isAboutFallback(message) && !textFallback().isWarningEnabled())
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
