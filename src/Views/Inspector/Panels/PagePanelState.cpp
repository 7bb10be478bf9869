/*
 * Supplies the page panel with textures and colour themes, and ties a theme to the page's styles.
 * `fieldsOf` pairs style fields with theme colours for both `currentTheme` and `applyTheme`, so a
 * theme is recognised by the same fields that applying it writes.
 */
#include "Views/Inspector/Panels/PagePanelState.h"

#include "Net/APIClient.h"
#include "Net/PatternDef.h"
#include "State/Editor/EditorModel.h"
#include "State/Library/AppModel.h"
#include "Views/Inspector/Panels/ColorThemes.h"

namespace {

const PatternDef patternDefs[] = {
    {"wiggle", "Wiggle", "wiggle.svg", 52, 26},
    {"links", "Links", "links.svg", 60, 96},
    {"hexagons", "Hexagons", "hexagons.svg", 28, 49},
    {"tic-tac-toe", "Tic-tac-toe", "tic-tac-toe.svg", 64, 64},
};

QList<std::pair<StyleField, QString>> fieldsOf(const ColorTheme& theme)
{
    return {{StyleField::gradFrom, theme.from},
            {StyleField::gradVia, theme.via},
            {StyleField::gradTo, theme.to},
            {StyleField::titleColor, theme.title},
            {StyleField::accentColor, theme.accent}};
}

QVariantMap choiceOf(const PatternDef& pattern)
{
    // The choice of no pattern has no file, and gets an empty URL rather than the address of the
    // bare folder.
    return {{"id", pattern.id},
            {"label", pattern.label},
            {"url", pattern.file.isEmpty() ? QUrl() : APIClient::url("/pattern/" + pattern.file)},
            {"size", QSizeF(pattern.tileW, pattern.tileH)}};
}

} // namespace

void PagePanelState::start()
{
    follow(editor(), &EditorModel::stylesChanged);
    follow(app(), &AppModel::activePageChanged, &AppModel::activeLocaleChanged);
}

QVariantList PagePanelState::patterns()
{
    QVariantList choices{choiceOf({"none", "No pattern"})};
    for (const PatternDef& pattern : patternDefs)
        choices.append(choiceOf(pattern));
    return choices;
}

QVariantList PagePanelState::themes()
{
    QVariantList choices;
    for (const auto& [name, from, via, to, title, accent] : colorThemes()) {
        choices.append(QVariantMap{
            {"name", name}, {"from", from}, {"via", via}, {"to", to}, {"title", title}, {"accent", accent}});
    }
    return choices;
}

int PagePanelState::currentTheme() const
{
    const ResolvedStyle style = editor().resolved();
    // The page's value is upper-cased first, so "#061a4d" still counts as the "#061A4D" of Ocean.
    const auto isOnPage = [&](const auto& field) { return style[field.first].toString().toUpper() == field.second; };
    for (int index = 0; index < colorThemes().size(); ++index) {
        // All five fields have to match: Ocean with another accent is no theme, and gives -1.
        if (std::ranges::all_of(fieldsOf(colorThemes()[index]), isOnPage))
            return index;
    }
    return -1;
}

void PagePanelState::applyTheme(int index)
{
    // Taken once before the loop, so that the five writes share one checkpoint.
    editor().checkpoint();
    // `at` needs an index inside the list, so the -1 of `currentTheme` must not be passed in.
    for (const auto& [field, color] : fieldsOf(colorThemes().at(index)))
        editor().setStyle(field, color);
}
