/*
 * Finds targets among the visible items and waits for them to appear, vanish or come to rest.
 * `find`, `findAll` and `isShown` look once; `item` waits through `appears` and throws its
 * message, and `isEnabled` and `text` build on `item`. `settle` compares hashes of the windows'
 * look from frame to frame, and `picture` relies on it before grabbing.
 */
#include "support/window/Ui.h"

#include "support/window/Items.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace ui {
namespace {

/// Layouts and animations only advance with a frame.
void awaitFrame()
{
    QTest::qWait(17);
    const QList<QQuickWindow*> windows = items::openWindows();
    // Waiting runs events, which may delete a window, so each is held by a pointer that then turns
    // null.
    for (const QPointer<QQuickWindow>& window : QList<QPointer<QQuickWindow>>(windows.begin(), windows.end())) {
        if (!window)
            continue;
        // The spy is in place before the update is requested, so the frame cannot slip past it.
        QSignalSpy frames(window, &QQuickWindow::afterAnimating);
        window->update();
        // A window that is gone or not exposed may never draw a frame, so it ends the wait as
        // well.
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
    return items::called(target.name, target.root);
}

QQuickItem* find(const Target& target)
{
    // Gives null when nothing matches.
    return findAll(target).value(0);
}

bool isShown(const Target& target)
{
    return find(target) != nullptr;
}

testing::AssertionResult appears(const Target& target)
{
    if (eventually([&] { return isShown(target); }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << '"' << target.name.toStdString()
                                       << "\" is not among: " << items::shownTexts().toStdString();
}

testing::AssertionResult disappears(const Target& target)
{
    if (eventually([&] { return !isShown(target); }))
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
    size_t look = items::lookOfWindows();
    for (int stillFrames = 0; stillFrames < 2 && !limit.hasExpired();) {
        awaitFrame();
        const size_t previous = std::exchange(look, items::lookOfWindows());
        // Two comparisons in a row must find no change. If the look goes from A to B and stays
        // there, the count runs 0, 1, 2 and the loop ends after the third frame; any further
        // change starts it at 0 again.
        stillFrames = look == previous ? stillFrames + 1 : 0;
    }
}

QImage picture()
{
    settle();
    const QList<QQuickWindow*> windows = items::openWindows();
    return windows.isEmpty() ? QImage() : windows.first()->grabWindow();
}

void savePicture(const QString& name)
{
    if (const QString folder = qEnvironmentVariable("DROVIK_TEST_PICTURES"); !folder.isEmpty())
        EXPECT_TRUE(picture().save(QDir(folder).filePath(name + ".png")));
}

} // namespace ui
