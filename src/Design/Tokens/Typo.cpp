#include "Design/Tokens/Typo.h"

#include <QFontInfo>

namespace {

QFont inFamily(const QString& family, QFont font)
{
    font.setFamilies({family, "Inter"});
    return font;
}

} // namespace

QFont Typo::font(int size, int weight)
{
    QFont font;
    // Named here, or flags fall apart into the letters of a face that is tried earlier.
    font.setFamilies({"Inter", "Noto Color Emoji"});
    font.setPixelSize(size);
    font.setWeight(QFont::Weight(weight));
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QFont Typo::display()
{
    return inFamily("Inter Display", font(22, QFont::DemiBold));
}

QFont Typo::section()
{
    QFont section = font(10, QFont::DemiBold);
    section.setLetterSpacing(QFont::AbsoluteSpacing, 0.7);
    return section;
}

QFont Typo::numeric()
{
    // Inter's digits of equal width are a font feature, which Qt 6.4 cannot turn on.
    return inFamily("Roboto", font(11, QFont::Medium));
}

QFont Typo::mono()
{
    // In a list of families a generic name matches nothing, so the desktop's choice is looked up first.
    return inFamily(QFontInfo(QFont("monospace")).family(), font(11));
}
