#pragma once

#include "State/Editor/CanvasRects.h"
#include "State/Editor/PageTarget.h"
#include "Views/Canvas/Typing/InlineLines.h"
#include "Views/Canvas/Typing/InlineTextLook.h"
#include "Views/Common/ViewState.h"

#include <QPointer>

class InlineTextStyler;
class QTextDocument;

/// One spell of typing into the title or a text layer. It fills a `TextEdit` once, keeps it in the text's look, and
/// writes every change to the editor model.
class InlineEditorController : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF canvasSize MEMBER m_canvasSize NOTIFY canvasSizeChanged)
    /// False for a layer that the preview has not drawn.
    Q_PROPERTY(bool isPlaced READ isPlaced NOTIFY changed)
    // In preview points.
    Q_PROPERTY(QPointF center READ center NOTIFY changed)
    Q_PROPERTY(QPointF barCenter READ barCenter NOTIFY barCenterChanged)
    Q_PROPERTY(double columnWidth READ columnWidth NOTIFY changed)
    Q_PROPERTY(double columnTop READ columnTop NOTIFY changed)
    Q_PROPERTY(double lineHeight READ lineHeight NOTIFY changed)
    Q_PROPERTY(double baselineShift MEMBER m_baselineShift NOTIFY changed)
    /// Of the `TextEdit`, whose caret is drawn where the shown lines have that position.
    Q_PROPERTY(int cursorPosition MEMBER m_cursorPosition NOTIFY cursorPositionChanged)
    /// In units of the `TextEdit`.
    Q_PROPERTY(QRectF caret READ caret NOTIFY caretChanged)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY changed)
    /// The lines that the page shows, around which the editor is placed; those that it hides hang below.
    Q_PROPERTY(int shownLineCount READ shownLineCount NOTIFY changed)
    Q_PROPERTY(double rotation READ rotation NOTIFY changed)
    /// Preview points per unit of the `TextEdit`.
    Q_PROPERTY(double textScale READ textScale NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)

public:
    bool isPlaced() const { return m_target == CanvasSelection::title() || m_box; }
    QPointF center() const { return m_look.center; }
    QPointF barCenter() const;
    double columnWidth() const { return m_look.columnWidth; }
    double columnTop() const;
    double lineHeight() const { return m_look.size * m_look.lineHeight; }
    double rotation() const { return m_look.rotation; }
    double textScale() const;
    QColor color() const { return m_look.color; }
    QColor accent() const { return m_look.accent; }
    QRectF caret() const { return m_lines.cursorRect(place(m_cursorPosition)); }
    int lineCount() const { return m_lines.lineCount(); }
    int shownLineCount() const { return m_lines.shownLineCount(); }
    /// The text as it is shown, in the page's lines.
    const InlineLines& shownLines() const { return m_lines; }

    // Positions of the `TextEdit`, found in the shown lines, for the caret to move to. The caret is then drawn on the
    // line that it was moved to, also where that ends just where the next begins. A point is in units of the
    // `TextEdit`.
    Q_INVOKABLE int positionAt(QPointF point);
    /// Up and down keep to the place across where they began.
    Q_INVOKABLE int positionByLines(int position, int lines);
    Q_INVOKABLE int lineEdge(int position, bool isEnd);
    /// One character left or right, as Qt steps, but over an emoji as a whole in every script.
    Q_INVOKABLE int positionBeside(int position, bool isRight);

    Q_INVOKABLE void begin(QObject* textEdit);
    Q_INVOKABLE void toggleHighlight(int start, int end);
    /// Ends the typing, and keeps what was typed.
    Q_INVOKABLE void finish();

signals:
    void canvasSizeChanged();
    void cursorPositionChanged();
    void caretChanged();
    void barCenterChanged();

private:
    void start() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool isCurrent() const;
    /// Whether the editor holds the documents of the page that is typed into. While another set opens, it does not.
    bool holdsPage() const;
    KesmoLayer layer() const;
    void restyle();
    void relayOut();
    void writeText();
    InlineLines::Place place(int position) const;
    int moveTo(InlineLines::Place place, std::optional<double> goal = std::nullopt);

    CanvasSelection m_target;
    /// Where the typing began, where it is stored whatever is chosen meanwhile.
    PageTarget m_page;
    /// The newest text, for what is typed while the editor does not hold the page.
    std::shared_ptr<QString> m_typedElsewhere;
    QSizeF m_canvasSize{0, 0};
    /// The last one reported: the preview reports none for an empty title.
    std::optional<CanvasBox> m_box;
    InlineTextLook m_look;
    bool m_isStyled = false;
    double m_baselineShift = 0;
    int m_cursorPosition = 0;
    /// Where the caret was last moved to, which holds while it stays at that position.
    InlineLines::Place m_place;
    /// Across, in units of the `TextEdit`, while the caret moves up and down.
    std::optional<double> m_goal;
    QPointer<InlineTextStyler> m_styler;
    InlineLines m_lines;
    /// What the document held when it was last read, which tells an edit from a change of look.
    QString m_markup;
};
