/*
 * Covers a screen with a still picture of itself and lets the user choose a colour under a round
 * magnifier. The picture is taken before the window is shown, so the window is not in it. Mouse
 * and keys share `m_pointer`, and a released button, Escape or Enter resolves the choice with a
 * colour or with nothing.
 */
#include "Views/Inspector/Fill/FrozenScreen.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace {

// Odd, so that one pixel lies in the middle with five on each side.
constexpr int loupePixels = 11;
constexpr int magnification = 10;
constexpr int loupeSide = loupePixels * magnification;
constexpr int rimWidth = 6;

} // namespace

// The cursor's position is global and is made relative to the screen: on one that begins at x
// 1920, 2000 becomes 80.
FrozenScreen::FrozenScreen(QScreen& screen, const Completion<std::optional<QColor>>& choice)
    : m_picture(screen.grabWindow().toImage())
    , m_pointer(QCursor::pos() - screen.geometry().topLeft())
    , m_choice(choice)
{
    setScreen(&screen);
    setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint);
    setGeometry(screen.geometry());
    setCursor(Qt::BlankCursor);
    setVisible(true);
    // The window manager does not know this window, and would leave the keyboard where it is.
    setKeyboardGrabEnabled(true);
}

QRect FrozenScreen::loupe() const
{
    return {m_pointer - QPoint(loupeSide / 2, loupeSide / 2), QSize(loupeSide, loupeSide)};
}

QPoint FrozenScreen::pixelUnderPointer() const
{
    // The pointer counts in logical units: at a ratio of 2, (100, 50) is pixel (200, 100).
    return m_pointer * m_picture.devicePixelRatio();
}

std::optional<QColor> FrozenScreen::colorUnderPointer() const
{
    const QPoint pixel = pixelUnderPointer();
    return m_picture.valid(pixel) ? std::optional(m_picture.pixelColor(pixel)) : std::nullopt;
}

void FrozenScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);

    QPainterPath glass;
    glass.addEllipse(loupe());
    const QRect magnified(pixelUnderPointer() - QPoint(loupePixels / 2, loupePixels / 2),
                          QSize(loupePixels, loupePixels));
    painter.setClipPath(glass);
    // At the picture's edge `copy` fills up with blank pixels, so the pixel under the pointer
    // stays in the middle.
    painter.drawImage(loupe(), m_picture.copy(magnified));
    // The clip would cut off the outer half of the rim.
    painter.setClipping(false);

    // Frames the middle pixel: the glass begins 55 before the pointer, and five pixels of 10 lead
    // to 5 before it.
    const QRect centre(m_pointer - QPoint(magnification / 2, magnification / 2), QSize(magnification, magnification));
    painter.setPen(Qt::black);
    painter.drawRect(centre.adjusted(-1, -1, 1, 1));
    painter.setPen(Qt::white);
    painter.drawRect(centre);

    painter.setRenderHint(QPainter::Antialiasing);
    // Two wider than the coloured rim, so 1 pixel of grey shows on either side of it.
    painter.strokePath(glass, QPen(Qt::gray, rimWidth + 2));
    painter.strokePath(glass, QPen(colorUnderPointer().value_or(Qt::black), rimWidth));
}

void FrozenScreen::mouseMoveEvent(QMouseEvent* event)
{
    const QRect before = loupe();
    m_pointer = event->position().toPoint();
    // The old place is repainted too, or the glass would leave a trail. The rim reaches 4 pixels
    // outwards, within the margin of 6.
    update(before.united(loupe()).adjusted(-rimWidth, -rimWidth, rimWidth, rimWidth));
}

void FrozenScreen::mouseReleaseEvent(QMouseEvent* event)
{
    m_pointer = event->position().toPoint();
    // Any button but the left gives up the choice.
    m_choice.resolve(event->button() == Qt::LeftButton ? colorUnderPointer() : std::nullopt);
}

void FrozenScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        m_choice.resolve(std::nullopt);
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        m_choice.resolve(colorUnderPointer());
}
