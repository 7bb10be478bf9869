#include "Design/Tokens/Typo.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>

#include <optional>

namespace {

QFont inFamily(const QString& family, QFont font)
{
    font.setFamilies({family, "Inter"});
    return font;
}

// The scripts from Syriac to Sinhala stand in the same order among Qt's writing systems.
static_assert(QFontDatabase::Sinhala - QFontDatabase::Syriac == QChar::Script_Sinhala - QChar::Script_Syriac);

/// The scripts whose letters a face draws only through its shaping tables, as Qt counts them.
std::optional<QFontDatabase::WritingSystem> shapedSystem(QChar::Script script)
{
    if (script >= QChar::Script_Syriac && script <= QChar::Script_Sinhala)
        return QFontDatabase::WritingSystem(QFontDatabase::Syriac + (script - QChar::Script_Syriac));
    if (script == QChar::Script_Khmer)
        return QFontDatabase::Khmer;
    if (script == QChar::Script_Nko)
        return QFontDatabase::Nko;
    return std::nullopt;
}

/// A face of the system for the writing system, a Noto Sans one where there is one; empty if there is none.
QString faceFor(QFontDatabase::WritingSystem system)
{
    static QHash<int, QString> known;
    if (const auto found = known.constFind(system); found != known.cend())
        return *found;
    const QStringList families = QFontDatabase::families(system);
    const auto noto = std::ranges::find_if(
        families, [](const QString& family) { return family.startsWith(u"Noto Sans ") && !family.contains(u" UI"); });
    return known[system] = noto != families.end() ? *noto : families.value(0);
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

QFont Typo::forText(QFont font, const QString& text)
{
    for (const char32_t point : text.toUcs4()) {
        const std::optional<QFontDatabase::WritingSystem> system = shapedSystem(QChar::script(point));
        if (!system)
            continue;
        const QStringList families = font.families();
        const QString face = faceFor(*system);
        if (!QFontDatabase::writingSystems(families.value(0)).contains(*system) && !face.isEmpty())
            font.setFamilies(QStringList{face} + families);
        return font;
    }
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
