/*
 * Turns a target into a spot in a window and sends pointer, wheel, drop and key events there.
 * Pointer actions go through `reach`, which waits for the target, activates its window, lets
 * things settle and scrolls, in that order, before it computes a coordinate. Key actions take no
 * target: they go to whichever window has the focus, so a field has to be clicked first, as `fill`
 * does.
 */
#include "support/window/Ui.h"

#include "support/window/Items.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>

namespace ui {
namespace {

/// A place in a window.
struct Spot {
    QQuickWindow* window;
    QPoint point;
};

void activate(QWindow* window)
{
    if (QGuiApplication::focusWindow() == window)
        return;
    window->requestActivate();
    // A window that does not get the focus within five seconds raises no error here; the action
    // goes on regardless.
    std::ignore = eventually([&] { return QGuiApplication::focusWindow() == window; }, std::chrono::seconds(5));
}

/// Where the point of the target lies; its middle unless one is given.
Spot reach(const Target& target, std::optional<QPointF> point = {})
{
    item(target);
    // Looks the target up on every try, because the item may be replaced or vanish while this
    // waits.
    if (!eventually([&] { return find(target) && find(target)->isEnabled(); }))
        throw std::runtime_error('"' + target.name.toStdString() + "\" is disabled");
    activate(item(target)->window());
    settle();

    // Activating and settling let events run, so the item found earlier may be gone by now.
    QQuickItem* const found = item(target);
    const QPointF local = point.value_or(QPointF(found->width() / 2, found->height() / 2));
    items::scrollIntoView(found, local);
    // Mapped only after the scrolling, which changes where the item lies in the window.
    return {found->window(), found->mapToScene(local).toPoint()};
}

void clickSpot(const Spot& spot, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseMove(spot.window, spot.point);
    QTest::mouseClick(spot.window, button, modifiers, spot.point);
    QCoreApplication::processEvents();
}

void dragBetween(const Spot& from, QPoint to, Qt::KeyboardModifiers modifiers,
                 const std::function<void()>& beforeRelease)
{
    constexpr int steps = 12;
    QTest::mouseMove(from.window, from.point);
    QTest::mousePress(from.window, Qt::LeftButton, modifiers, from.point);
    for (int step = 1; step <= steps; ++step) {
        // Unlike mouseMove, this carries the modifiers.
        QTest::mouseEvent(QTest::MouseMove, from.window, Qt::NoButton, modifiers,
                          from.point + (to - from.point) * step / steps, 16);
    }
    // The button is still down here, so a test can look at the state in the middle of a drag.
    if (beforeRelease)
        beforeRelease();
    QTest::mouseRelease(from.window, Qt::LeftButton, modifiers, to);
    QCoreApplication::processEvents();
}

QWindow* activeWindow()
{
    if (!eventually([] { return QGuiApplication::focusWindow() != nullptr; }))
        throw std::runtime_error("No window has the keyboard");
    return QGuiApplication::focusWindow();
}

} // namespace

void click(const Target& target, Qt::KeyboardModifiers modifiers)
{
    clickSpot(reach(target), Qt::LeftButton, modifiers);
}

void clickAt(const Target& target, QPointF point, Qt::KeyboardModifiers modifiers)
{
    clickSpot(reach(target, point), Qt::LeftButton, modifiers);
}

void rightClick(const Target& target)
{
    clickSpot(reach(target), Qt::RightButton);
}

void doubleClick(const Target& target, std::optional<QPointF> point)
{
    const Spot spot = reach(target, point);
    QTest::mouseMove(spot.window, spot.point);
    QTest::mouseDClick(spot.window, Qt::LeftButton, {}, spot.point);
}

void hover(const Target& target)
{
    const Spot spot = reach(target);
    QTest::mouseMove(spot.window, spot.point);
}

void drag(const Target& target, QPointF from, QPointF to, Qt::KeyboardModifiers modifiers,
          const std::function<void()>& beforeRelease)
{
    const Spot start = reach(target, from);
    dragBetween(start, item(target)->mapToScene(to).toPoint(), modifiers, beforeRelease);
}

void dragOnto(const Target& source, const Target& destination)
{
    // The destination is reached first and the source last, so that the press follows directly on
    // finding the source's spot.
    const QPoint end = reach(destination).point;
    dragBetween(reach(source), end, {}, settle);
}

void scroll(const Target& target, int steps)
{
    const Spot spot = reach(target);
    // One notch of a wheel is 120 in Qt's angle units, and a negative angle scrolls down: 2 steps
    // give -240.
    QWheelEvent event(spot.point, spot.window->mapToGlobal(spot.point), {}, {0, -120 * steps}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    // Advances the clock that QTest keeps for its mouse events, so each turn is stamped 500 ms
    // after the latest event.
    event.setTimestamp(QTest::lastMouseTimestamp += 500);
    QCoreApplication::sendEvent(spot.window, &event);
    settle();
}

void dropFiles(const Target& target, const QStringList& paths)
{
    const Spot spot = reach(target);
    items::dropFiles(spot.window, spot.point, paths);
}

void chooseMenu(const QStringList& titles)
{
    // The first title is sought only inside the menu bar, the later ones in all open windows.
    click({titles.first(), item("menuBar")});
    for (const QString& title : titles.sliced(1))
        click(title);
}

void press(const QString& keys)
{
    const QKeyCombination combination = QKeySequence(keys)[0];
    QTest::keyClick(activeWindow(), combination.key(), combination.keyboardModifiers());
    QCoreApplication::processEvents();
}

void type(const QString& text)
{
    for (const char32_t character : text.toUcs4()) {
        // Qt's key codes for Latin letters equal their capitals, so "a" is sent as Key_A, while
        // the text passed along keeps the small letter.
        const auto key = character == U'\n' ? Qt::Key_Return : Qt::Key(QChar::toUpper(character));
        QTest::sendKeyEvent(QTest::Click, activeWindow(), key, QString::fromUcs4(&character, 1), {});
    }
}

void fill(const Target& field, const QString& text)
{
    click(field);
    press("Ctrl+A");
    // Typing replaces the selection, but an empty text types nothing, so the old content has to be
    // deleted.
    if (text.isEmpty())
        press("Backspace");
    type(text);
}

} // namespace ui
