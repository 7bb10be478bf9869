/*
 * Turns a style direction into the texts shown for it and into the prompt that asks for it. One
 * table, indexed by the enum's value, supplies the raw name, title and description, and
 * styleDirection searches the same names to get from a string back to a direction.
 * suggestedDirection picks a direction from the app's design, and guidance chooses the prompt file
 * and fills in the stickers or the proof.
 */
#include "State/Generation/StyleDirection.h"

#include "State/Generation/PromptFile.h"

namespace {

struct Texts {
    const char* rawValue;
    const char* title;
    const char* description;
};

// The rows must stand in the order of the enum, since its value is the index: boldText is 4 and
// reads the fifth row. One row too few still compiles and leaves null pointers at the end.
constexpr std::array<Texts, allStyleDirections.size()> texts{{
    {"minimal", "Minimal", "Solid colour, the phone, a short title."},
    {"minimalStickers", "Minimal + stickers", "Clean, with the app’s own stickers."},
    {"callouts", "Feature callouts", "Real parts of the app, enlarged."},
    {"socialProof", "Social proof", "Your real rating, or feature badges."},
    {"boldText", "Bold text", "A big headline, the phone second."},
    {"playful", "Playful", "Gradients, a tilt, stickers, shapes."},
}};

QString stickerList(const QList<StickerAsset>& stickers, const QString& whenNone)
{
    QStringList lines;
    for (const StickerAsset& sticker : stickers)
        lines += "- " + sticker.name + ": " + sticker.path;
    return lines.isEmpty() ? whenNone : lines.join('\n');
}

// A rating of 4.8 with the review Great gives: rating 4.8 stars. Review: "Great". Either one alone
// is enough for the review prompt; with both empty the badges prompt is used.
QString socialProof(const QString& rating, const QString& review)
{
    QString proof;
    if (!rating.isEmpty())
        proof += "rating " + rating + " stars. ";
    if (!review.isEmpty())
        proof += "Review: \"" + review + '"';
    return proof.isEmpty() ? promptFile("direction-badges") : promptFile("direction-review", {{"proof", proof}});
}

} // namespace

QString rawValue(StyleDirection direction)
{
    return texts[static_cast<size_t>(direction)].rawValue;
}

// The match is exact, case included: "boldText" is found, while the title "Bold text" gives
// nothing.
std::optional<StyleDirection> styleDirection(const QString& raw)
{
    const auto found = std::ranges::find(allStyleDirections, raw, [](StyleDirection each) { return rawValue(each); });
    return found == allStyleDirections.end() ? std::nullopt : std::optional(*found);
}

QString titleOf(StyleDirection direction)
{
    return texts[static_cast<size_t>(direction)].title;
}

QString descriptionOf(StyleDirection direction)
{
    return texts[static_cast<size_t>(direction)].description;
}

StyleDirection suggestedDirection(const std::optional<AppDesign>& design)
{
    if (!design)
        return StyleDirection::minimal;
    if (design->mood == "playful")
        return StyleDirection::playful;
    if (design->mood == "bold")
        return StyleDirection::boldText;
    if (design->mood == "premium")
        return StyleDirection::callouts;
    // Reached only when no mood above matched, so a playful app with stickers still gets playful.
    // Without sticker files the suggestion does not count, as the prompt would have none to list.
    const bool hasStickers = design->suggestsStickers && !design->stickerAssets.isEmpty();
    return hasStickers ? StyleDirection::minimalStickers : StyleDirection::minimal;
}

QString guidance(StyleDirection direction, const QList<StickerAsset>& stickers, const QString& rating,
                 const QString& review)
{
    switch (direction) {
    case StyleDirection::minimal:
        return promptFile("direction-minimal");
    case StyleDirection::minimalStickers:
        return promptFile("direction-minimal-stickers",
                          {{"stickers", stickerList(stickers, "(none — then choose none)")}});
    case StyleDirection::callouts:
        return promptFile("direction-callouts");
    case StyleDirection::socialProof:
        return socialProof(rating, review);
    case StyleDirection::boldText:
        return promptFile("direction-bold-text");
    case StyleDirection::playful:
        return promptFile("direction-playful",
                          {{"stickers", stickerList(stickers, promptFile("shapes-for-stickers"))}});
    }
    Q_UNREACHABLE();
}
