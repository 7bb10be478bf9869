/*
 * Logs the first frame shown while the library is online. The watch object is the connection's
 * context, so disconnecting it ends this logging and leaves other listeners alone.
 */
#include "App/StartLog.h"

#include "State/Library/AppModel.h"

#include <QLoggingCategory>
#include <QQuickWindow>

namespace {

Q_LOGGING_CATEGORY(startLog, "drovik.start", QtWarningMsg)

} // namespace

void logWhenUsable(QQuickWindow& window, const AppModel& app)
{
    auto* const watch = new QObject(&window);
    QObject::connect(&window, &QQuickWindow::frameSwapped, watch, [&window, &app, watch] {
        if (!app.connection().isOnline())
            return;
        qCInfo(startLog) << "usable";
        window.disconnect(watch);
    });
}
