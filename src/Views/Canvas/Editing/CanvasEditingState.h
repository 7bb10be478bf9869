#pragma once

#include "State/Editor/EditBurst.h"
#include "Views/Canvas/Editing/CanvasDrag.h"
#include "Views/Canvas/Editing/CanvasKeys.h"
#include "Views/Common/ViewState.h"

#include <QTimer>

/// Turns the pointer and the keys on the canvas into selections and edits. Positions are in preview points.
class CanvasEditingState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF size MEMBER m_size NOTIFY changed)
    Q_PROPERTY(Qt::CursorShape cursor READ cursor NOTIFY changed)
    /// What can be done with the object under the pointer.
    Q_PROPERTY(QString tip READ tip NOTIFY changed)
    Q_PROPERTY(bool isTyping READ isTyping NOTIFY changed)
    // The context bar, and which of its buttons suit the selection.
    Q_PROPERTY(bool showsBar READ showsBar NOTIFY changed)
    Q_PROPERTY(QPointF barCenter READ barCenter NOTIFY changed)
    Q_PROPERTY(bool selectsPhone READ selectsPhone NOTIFY changed)
    Q_PROPERTY(bool selectsText READ selectsText NOTIFY changed)
    /// Empty unless a layer is selected.
    Q_PROPERTY(QString selectedLayer READ selectedLayer NOTIFY changed)
    /// Where the title will stand while it has no text and is not typed into; empty otherwise.
    Q_PROPERTY(QRectF emptyTitle READ emptyTitle NOTIFY changed)

public:
    /// The selection with the box that its outline and handles are drawn around.
    struct Marked {
        CanvasBox box;
        ObjectKind kind;
    };

    /// Nothing while the selection has no box, or text is being typed.
    std::optional<Marked> marked() const;
    /// Of the object under the pointer, unless that is the selection.
    std::optional<CanvasBox> hoveredBox() const;
    CanvasDrag::Guides guides() const { return m_guides; }

    Qt::CursorShape cursor() const;
    QString tip() const;
    bool isTyping() const;
    bool showsBar() const { return marked().has_value(); }
    QPointF barCenter() const;
    bool selectsPhone() const { return selectedKind() == ObjectKind::phone; }
    bool selectsText() const;
    QString selectedLayer() const;
    QRectF emptyTitle() const;

    Q_INVOKABLE void press(QPointF point);
    Q_INVOKABLE void move(QPointF point);
    Q_INVOKABLE void release();
    Q_INVOKABLE void leave();
    Q_INVOKABLE void doubleClick(QPointF point);

    /// Whether the key is the canvas's rather than a menu's.
    Q_INVOKABLE bool handlesKey(int key, int modifiers) const { return command(key, modifiers).has_value(); }
    Q_INVOKABLE void pressKey(int key, int modifiers);

    Q_INVOKABLE void startTyping();
    /// Puts the phone back, its tilt too.
    Q_INVOKABLE void resetPhone();

signals:
    void keyboardWanted();

private:
    /// What lies under the pointer.
    struct Hit {
        CanvasSelection object;
        Grip grip;
    };

    struct Press {
        Hit hit;
        QPointF point;
    };

    void start() override;
    void followSelection();
    void leavePage();
    void closePage();
    void noteTypingSet();
    bool typesIntoAnotherSet() const;

    CanvasMetrics metrics() const;
    std::optional<ObjectKind> selectedKind() const;
    std::optional<Hit> hitAt(QPointF point) const;
    /// As the preview's boxes tell, and an empty title where it will stand, which has no box.
    std::optional<CanvasSelection> objectAt(QPointF point) const;
    /// What was pressed while the button is down, otherwise what is under the pointer.
    std::optional<Hit> currentHit() const;
    std::optional<canvasKeys::Command> command(int key, int modifiers) const;

    void select(const std::optional<CanvasSelection>& object);
    void beginDrag(QPointF point);
    void nudge(QPointF distance);
    void resetPhonePlacement();

    QSizeF m_size{0, 0};
    std::optional<QPointF> m_pointer;
    std::optional<Press> m_press;
    std::optional<CanvasDrag> m_drag;
    CanvasDrag::Guides m_guides;
    EditBurst m_nudges;
    /// Of the page that is typed into.
    std::optional<QString> m_typingSet;
    /// Another set, chosen in the middle of the typing, has opened: its page shows once the keys pause, so that what
    /// is typed on meanwhile goes where the rest went, however soon the library answered.
    QTimer m_typingPause;
};
