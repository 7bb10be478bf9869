/*
 * Offers the title, the fonts and a font's weights to the text panel. `weights` and
 * `offeredWeight` share `weightsOf`, so a stored weight maps to one that the menu shows.
 */
#include "Views/Inspector/Panels/TextDesignState.h"

#include "State/Editor/EditorModel.h"
#include "Views/Canvas/Typing/TextFonts.h"

namespace {

const QMap<int, QString> weightNames{
    {200, "Extra Light"}, {300, "Light"},      {400, "Regular"}, {500, "Medium"},       {600, "Semibold"},
    {700, "Bold"},        {800, "Extra Bold"}, {900, "Black"},   {1000, "Extra Black"},
};

QVariantMap option(const QVariant& value, const QString& label)
{
    return {{"value", value}, {"label", label}};
}

/// An unknown font is drawn as the first.
const QList<int>& weightsOf(const QString& font)
{
    const QList<TextFonts::Option>& options = TextFonts::options();
    const auto found = std::ranges::find(options, font, &TextFonts::Option::id);
    // There has to be at least one font, as the first is the fallback.
    return (found == options.end() ? options.first() : *found).weights;
}

} // namespace

void TextDesignState::start()
{
    follow(editor(), &EditorModel::titleChanged);
}

QString TextDesignState::title() const
{
    return editor().title();
}

void TextDesignState::setTitle(const QString& title)
{
    editor().setTitle(title);
}

QVariantList TextDesignState::fonts()
{
    QVariantList options;
    for (const TextFonts::Option& font : TextFonts::options())
        options.append(option(font.id, font.name));
    return options;
}

QVariantList TextDesignState::weights(const QString& font)
{
    QVariantList options{option(0, "Heaviest")};
    for (const int weight : weightsOf(font))
        options.append(option(weight, weightNames.value(weight)));
    return options;
}

int TextDesignState::offeredWeight(const QString& font, double weight)
{
    // Zero stands for the "Heaviest" entry that `weights` puts first.
    if (weight <= 0)
        return 0;
    // With 400 and 700 on offer, 500 gives 400. On a tie, as with 550, the weight listed first
    // wins.
    return std::ranges::min(weightsOf(font), {}, [weight](int offered) { return std::abs(offered - weight); });
}
