/*
 * Builds the instruction text for each kind of run by filling resource templates with values from
 * the set, page or pictures. Small helpers turn lists into lines or JSON samples, and parts that
 * do not apply become empty strings so that their placeholders vanish. Prompts that ask for HTML
 * also get the CSS rules at the end. The reply formats requested here have to stay in step with
 * ReplyDrawer, which reads the answers.
 */
#include "State/Generation/Prompts.h"

#include "State/Generation/CopyRules.h"
#include "State/Generation/PromptFile.h"

namespace prompts {
namespace {

// Separators go only between items, so one item stands alone and an empty list gives an empty
// text.
template <typename T, typename Describe>
QString joined(const QList<T>& items, const QString& separator, Describe describe)
{
    QStringList texts;
    for (const T& item : items)
        texts += describe(item);
    return texts.join(separator);
}

QString quoted(const QString& text)
{
    return '"' + text + '"';
}

// The CSS rules are added after the template has been filled, so this step does not look for
// placeholders in them.
QString askingForHtml(const QString& name, const QMap<QString, QString>& values)
{
    return promptFile(name, values) + "\n\n" + CopyRules::cssToAvoid();
}

QString platformLabel(DeviceOS os)
{
    return os == DeviceOS::ios ? "ios (393x852 CSS px)" : "android (412x915 CSS px)";
}

QString appearanceBrief(const QList<ThemeName>& appearances)
{
    if (appearances.size() > 1)
        return promptFile("two-appearances");
    // An empty list counts as light.
    return promptFile("one-appearance", {{"appearance", rawValue(appearances.value(0, ThemeName::light))}});
}

QString profileBlock(const QMap<QString, QString>& profile)
{
    QStringList lines;
    for (const auto& [key, value] : profile.asKeyValueRange())
        lines += "- " + key + ": " + value + '\n';
    // Sorting compares whole lines, which can differ from the map's key order: "app" precedes "app
    // name" as a key, but "- app name: " sorts before "- app: " because a space comes before a
    // colon.
    lines.sort();
    // The heading appears only when there is at least one note.
    return lines.isEmpty() ? QString() : "What the owner said about the app:\n" + lines.join("");
}

QString designLine(const AppDesign& design)
{
    return promptFile("screen-design",
                      {{"summary", design.summary},
                       {"colors", design.colors.join(", ")},
                       {"titleColor", design.titleColor},
                       {"accentColor", design.accentColor}});
}

// Platform, locale and appearance are quoted because the reply names its slot by these values. A
// slot without an appearance says nothing about one; documentsIn then draws a listed update screen
// once, without an appearance.
QString slotLine(const PageSlot& slot)
{
    QString line = "- os " + quoted(rawValue(slot.os));
    if (slot.locale)
        line += ", locale " + quoted(*slot.locale) + " — in the app's " + *slot.locale + " strings";
    else
        line += ", no locale — shared by every language";
    if (slot.appearance) {
        const QString appearance = rawValue(*slot.appearance);
        line += ", appearance " + quoted(appearance) + " — the app in " + appearance + " mode";
    }
    return line;
}

// The asset leads the line because it identifies the layer: the reply's "old" value must equal it
// for replaceAssets to find the layer again.
QString componentLine(const UpdatePage::Component& component)
{
    return "- " + component.asset + ": Read " + component.image
        + QString(", then redraw it at width %1, height %2").arg(component.size.width()).arg(component.size.height());
}

QString pictureLine(const SlotPicture& picture)
{
    QString line = "- " + displayName(picture.slot.os);
    if (picture.slot.locale)
        line += ", " + *picture.slot.locale;
    if (picture.slot.appearance)
        line += ", " + rawValue(*picture.slot.appearance) + " mode";
    return line + ": " + picture.path;
}

} // namespace

QString discovery(const QString& appName)
{
    return promptFile("discovery", {{"appName", appName}});
}

QString screen(const SetBrief& brief, const FoundScreen& screen, const QString& role)
{
    // These two build a sample of the JSON to return. For the locales en and de the titles become
    // {"en":"…","de":"…"}, and the screens get one document per platform, the object form that
    // documentsIn accepts.
    const auto title = [](const QString& locale) { return quoted(locale) + ":\"…\""; };
    const auto document = [](DeviceOS os) { return quoted(rawValue(os)) + ":\"<!doctype html>…\""; };
    // Without a design the list is empty, and the direction's guidance is written with no
    // stickers.
    const QList<StickerAsset> stickers = brief.design.value_or(AppDesign()).stickerAssets;
    return askingForHtml("screen",
                         {{"appName", brief.appName},
                          {"name", screen.name},
                          {"summary", screen.summary},
                          {"file", screen.file},
                          {"id", screen.id},
                          {"platforms", joined(brief.platforms, " and ", platformLabel)},
                          {"appearances", appearanceBrief(brief.appearances)},
                          {"profile", profileBlock(brief.profile)},
                          {"design", brief.design ? designLine(*brief.design) : QString()},
                          {"direction", guidance(brief.direction, stickers, brief.rating, brief.review)},
                          {"fidelity", promptFile("fidelity")},
                          {"role", role},
                          {"captionRules", CopyRules::captionRules()},
                          {"titles", '{' + joined(brief.locales, ",", title) + '}'},
                          {"screens", '{' + joined(brief.platforms, ",", document) + '}'}});
}

QString update(const QString& appName, const QString& setId, const UpdatePage& page)
{
    QString reference;
    if (page.reference)
        reference = "This is how it looked last time — Read this image first: " + *page.reference;
    QString components;
    // The template about components is used only when there are some, so a page without them gets
    // no such instructions.
    if (!page.components.isEmpty())
        components = promptFile("update-components", {{"components", joined(page.components, "\n", componentLine)}});

    return askingForHtml("update",
                         {{"appName", appName},
                          {"screen", page.file ? page.name + " — its view was " + *page.file : page.name},
                          {"setId", setId},
                          {"id", page.id},
                          {"reference", reference},
                          {"fidelity", promptFile("fidelity")},
                          {"slots", joined(page.screenSlots, "\n", slotLine)},
                          {"components", components}});
}

QString review(const QString& screenName, const QList<SlotPicture>& pictures, const std::optional<QString>& reference,
               const std::optional<QString>& earlierReply)
{
    const QString request = askingForHtml(
        "review",
        {{"name", screenName},
         {"images", joined(pictures, "\n", pictureLine)},
         {"reference",
          reference ? "\nHow the screen looked last time (the app as it was): " + *reference : QString()}});
    // When the conversation can continue, the request is enough by itself; otherwise it is wrapped
    // together with the earlier reply, so the tool sees what it drew.
    if (!earlierReply)
        return request;
    return promptFile("review-recap", {{"name", screenName}, {"reply", *earlierReply}, {"review", request}});
}

} // namespace prompts
