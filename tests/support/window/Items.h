#pragma once

#include <QPoint>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

/// The visible items of the open windows, for `ui::` and for the probe in a running program. Nothing here waits.
namespace items {

/// The active one first.
QList<QQuickWindow*> openWindows();

/// Those whose `objectName`, `text`, `placeholderText` or `tip` is the name, frontmost first, in `root` or anywhere.
/// An empty name stands for the root itself.
QList<QQuickItem*> called(const QString& name, QQuickItem* root = nullptr);

/// Every name on show, for the message of a failure.
QString shownTexts();
/// A number that changes whenever something moves, fades or changes colour.
size_t lookOfWindows();

void scrollIntoView(QQuickItem* item, QPointF point);
void dropFiles(QQuickWindow* window, QPoint point, const QStringList& paths);

} // namespace items
