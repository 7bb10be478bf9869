/*
 * Derives light or dark and the accent from the application's palette at each call, and signals
 * when that palette changes.
 */
#include "Design/Tokens/Appearance.h"

#include <QGuiApplication>
#include <QPalette>

Appearance::Appearance(QObject* parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool Appearance::isDark() const
{
    const QString forced = qEnvironmentVariable("DROVIK_APPEARANCE");
    if (forced == "dark" || forced == "light")
        return forced == "dark";
    // Lightness runs from 0 to 255, so a window colour in the lower half counts as dark.
    return QGuiApplication::palette().window().color().lightness() < 128;
}

QColor Appearance::accent() const
{
    // Qt reports these where the desktop has no accent; a pale or grey one could not carry white text.
    static const QList<QColor> builtIn{QColor(0x308cc6), QColor(Qt::darkBlue)};
    const QColor highlight = QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
    if (!builtIn.contains(highlight) && qGray(highlight.rgb()) < 160 && highlight.hsvSaturation() > 60)
        return highlight;
    return isDark() ? QColor(0x7069f5) : QColor(0x5a50e6);
}

bool Appearance::eventFilter(QObject* watched, QEvent* event)
{
    // A filter on the application sees the events of its other objects too, hence the check of
    // `watched`; returning false lets every event go on.
    if (event->type() == QEvent::ApplicationPaletteChange && watched == qApp)
        emit changed();
    return false;
}
