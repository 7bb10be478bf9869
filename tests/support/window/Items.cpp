/*
 * Walks the item trees of the open windows from front to back and answers from what it meets:
 * which items bear a name, which names are on show, and a hash of how they look. Hidden and fully
 * transparent items are left out together with their children. Scrolling and dropping act
 * directly, by setting the offsets of the views around an item and by sending drag events to a
 * window.
 */
#include "support/window/Items.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace items {
namespace {

/// Visits the visible items from front to back, each before its children, for as long as `visit` asks for them.
void walk(QQuickItem* item, const std::function<bool(QQuickItem*)>& visit)
{
    if (!item->isVisible() || item->opacity() == 0 || !visit(item))
        return;
    // Equal keys keep their order of insertion, so reading in reverse gives the highest z first
    // and, among equals, the later sibling, which is painted over the earlier ones.
    std::multimap<double, QQuickItem*> backToFront;
    for (QQuickItem* child : item->childItems())
        backToFront.emplace(child->z(), child);
    for (auto child = backToFront.crbegin(); child != backToFront.crend(); ++child)
        walk(child->second, visit);
}

void walkWindows(const std::function<bool(QQuickItem*)>& visit)
{
    for (QQuickWindow* window : openWindows())
        walk(window->contentItem(), visit);
}

bool isCalled(const QQuickItem* item, const QString& name)
{
    return std::ranges::any_of(std::array{"objectName", "text", "placeholderText", "tip"},
                               [&](const char* property) { return item->property(property).toString() == name; });
}

} // namespace

QList<QQuickWindow*> openWindows()
{
    QList<QQuickWindow*> windows;
    for (QWindow* candidate : QGuiApplication::topLevelWindows()) {
        auto* const window = qobject_cast<QQuickWindow*>(candidate);
        if (window && window->isVisible() && qmlEngine(window))
            windows.insert(window == QGuiApplication::focusWindow() ? 0 : windows.size(), window);
    }
    return windows;
}

QList<QQuickItem*> called(const QString& name, QQuickItem* root)
{
    QList<QQuickItem*> found;
    const auto collect = [&](QQuickItem* item) {
        // With an empty name only the root can match, and without a root nothing does.
        const bool matches = name.isEmpty() ? item == root : isCalled(item, name);
        if (matches)
            found.append(item);
        // Does not look inside a match, so a button and its inner label with the same text count
        // once.
        return !matches;
    };
    if (root)
        walk(root, collect);
    else
        walkWindows(collect);
    return found;
}

QString shownTexts()
{
    QStringList texts;
    walkWindows([&](QQuickItem* item) {
        texts << item->objectName() << item->property("text").toString();
        return true;
    });
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts.join(" | ");
}

size_t lookOfWindows()
{
    size_t look = 0;
    walkWindows([&](QQuickItem* item) {
        look = qHashMulti(look, item->x(), item->y(), item->width(), item->height(), item->opacity(), item->scale(),
                          item->property("color").value<QColor>().rgba());
        return true;
    });
    return look;
}

void scrollIntoView(QQuickItem* item, QPointF point)
{
    for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const auto reveal = [&](const char* offset, double position, double length) {
            // Leaves the point 8 inside the edge it lay beyond. In a view 200 high, a point at 250
            // gives 250 - 200 + 8 = 58, and one at -5 gives -13; a point already within gives 0.
            const double beyond = position < 0 ? position - 8 : position >= length ? position - length + 8 : 0;
            if (beyond != 0)
                view->setProperty(offset, view->property(offset).toDouble() + beyond);
        };
        // Mapped anew for each view, since scrolling an inner one has moved the item within the
        // outer ones.
        const QPointF position = item->mapToItem(view, point);
        reveal("contentX", position.x(), view->width());
        reveal("contentY", position.y(), view->height());
    }
}

void dropFiles(QQuickWindow* window, QPoint point, const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    QMimeData data;
    data.setUrls(urls);

    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, {});
    QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, {});
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, {});
    for (QEvent* event : std::array<QEvent*, 3>{&enter, &move, &drop})
        QCoreApplication::sendEvent(window, event);
}

} // namespace items
