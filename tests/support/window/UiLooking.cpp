#include "support/window/Ui.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace ui {
namespace {

/// The active one first.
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

/// Visits the visible items from front to back, each before its children, for as long as `visit` asks for them.
void walk(QQuickItem* item, const std::function<bool(QQuickItem*)>& visit)
{
    if (!item->isVisible() || item->opacity() == 0 || !visit(item))
        return;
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

std::string shownTexts()
{
    QStringList texts;
    walkWindows([&](QQuickItem* item) {
        texts << item->objectName() << item->property("text").toString();
        return true;
    });
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts.join(" | ").toStdString();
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

/// Layouts and animations only advance with a frame.
void awaitFrame()
{
    QTest::qWait(17);
    const QList<QQuickWindow*> windows = openWindows();
    for (const QPointer<QQuickWindow>& window : QList<QPointer<QQuickWindow>>(windows.begin(), windows.end())) {
        if (!window)
            continue;
        QSignalSpy frames(window, &QQuickWindow::afterAnimating);
        window->update();
        std::ignore = eventually([&] { return !window || !window->isExposed() || !frames.isEmpty(); });
    }
}

} // namespace

Target::Target(const char* name)
    : name(name)
{
}

Target::Target(const QString& name, QQuickItem* within)
    : name(name)
    , root(within)
{
}

Target::Target(QQuickItem* item)
    : root(item)
{
}

QList<QQuickItem*> findAll(const Target& target)
{
    QList<QQuickItem*> found;
    const auto collect = [&](QQuickItem* item) {
        const bool matches = target.name.isEmpty() ? item == target.root : isCalled(item, target.name);
        if (matches)
            found.append(item);
        return !matches;
    };
    if (target.root)
        walk(target.root, collect);
    else
        walkWindows(collect);
    return found;
}

QQuickItem* find(const Target& target)
{
    return findAll(target).value(0);
}

bool isShown(const Target& target)
{
    return find(target) != nullptr;
}

testing::AssertionResult appears(const Target& target)
{
    if (eventually([&] { return isShown(target); }, std::chrono::seconds(30)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << '"' << target.name.toStdString() << "\" is not among: " << shownTexts();
}

testing::AssertionResult disappears(const Target& target)
{
    if (eventually([&] { return !isShown(target); }, std::chrono::seconds(30)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << '"' << target.name.toStdString() << "\" is still shown";
}

QQuickItem* item(const Target& target)
{
    if (const testing::AssertionResult result = appears(target); !result)
        throw std::runtime_error(result.message());
    return find(target);
}

bool isEnabled(const Target& target)
{
    return item(target)->isEnabled();
}

QString text(const Target& target)
{
    return item(target)->property("text").toString();
}

void settle()
{
    // What never rests, such as a pulsing dot, must not hold a test up for long.
    const QDeadlineTimer limit(std::chrono::seconds(3));
    size_t look = lookOfWindows();
    for (int stillFrames = 0; stillFrames < 2 && !limit.hasExpired();) {
        awaitFrame();
        const size_t previous = std::exchange(look, lookOfWindows());
        stillFrames = look == previous ? stillFrames + 1 : 0;
    }
}

QImage picture()
{
    settle();
    const QList<QQuickWindow*> windows = openWindows();
    return windows.isEmpty() ? QImage() : windows.first()->grabWindow();
}

void savePicture(const QString& name)
{
    if (const QString folder = qEnvironmentVariable("DROVIK_TEST_PICTURES"); !folder.isEmpty())
        EXPECT_TRUE(picture().save(QDir(folder).filePath(name + ".png")));
}

} // namespace ui
