#pragma once

class AppModel;
class QQuickWindow;

/// Logs "usable" in the category `drovik.start` once the window has drawn the open library. The category is off unless
/// QT_LOGGING_RULES turns it on, as the benchmark does.
void logWhenUsable(QQuickWindow& window, const AppModel& app);
