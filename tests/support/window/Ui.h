#pragma once

#include "support/Testing.h"

#include <QQuickItem>

/// Uses the open windows as a person would, with real pointer and key events. Whatever acts on an item first waits
/// until it is shown, enabled and at rest, scrolls it into view, and throws if that never comes about.
namespace ui {

/// An item, or the frontmost visible one whose `objectName`, `text`, `placeholderText` or `tip` is a name.
struct Target {
    Target(const char* name);
    Target(const QString& name, QQuickItem* within = nullptr);
    Target(QQuickItem* item);

    QString name;
    /// The item itself when there is no name; otherwise where to look.
    QPointer<QQuickItem> root;
};

// Looking. These three answer at once.
QQuickItem* find(const Target& target);
QList<QQuickItem*> findAll(const Target& target);
bool isShown(const Target& target);

// These wait.
QQuickItem* item(const Target& target);
bool isEnabled(const Target& target);
QString text(const Target& target);
[[nodiscard]] testing::AssertionResult appears(const Target& target);
[[nodiscard]] testing::AssertionResult disappears(const Target& target);
/// Until nothing moves, fades or changes colour; spinners may turn.
void settle();

// The pointer.
void click(const Target& target, Qt::KeyboardModifiers modifiers = {});
/// At a point in the item's own coordinates.
void clickAt(const Target& target, QPointF point, Qt::KeyboardModifiers modifiers = {});
void rightClick(const Target& target);
void doubleClick(const Target& target, std::optional<QPointF> point = {});
void hover(const Target& target);
/// Between two points in the item's coordinates. `beforeRelease` runs while the button is still down.
void drag(const Target& target, QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = {},
          const std::function<void()>& beforeRelease = {});
void dragOnto(const Target& source, const Target& destination);
/// Turns the wheel; positive steps scroll down.
void scroll(const Target& target, int steps);
void dropFiles(const Target& target, const QStringList& paths);
/// Clicks through the menu bar: `chooseMenu({"Edit", "Undo"})`.
void chooseMenu(const QStringList& titles);

// The keyboard, in the active window.
/// Keys as in "Ctrl+Shift+Z", "Return" or "Esc".
void press(const QString& keys);
void type(const QString& text);
/// Clicks a field and types over what it holds.
void fill(const Target& field, const QString& text);

/// The active window, once it has settled.
QImage picture();
/// Saves it as `name`.png in the folder DROVIK_TEST_PICTURES, if that is set.
void savePicture(const QString& name);

} // namespace ui
