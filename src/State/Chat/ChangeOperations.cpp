/*
 * Carries out the edits that a chat change describes, on the editor in focus. `apply` chooses a
 * handler by `op`; the handler reads its arguments, returns without an edit when an essential one
 * is missing, and otherwise changes the editor and adds a line to `m_result.applied`. Style and
 * layer edits share a single checkpoint, taken before the first of them, while titles and
 * in-screen texts take none here.
 */
#include "State/Chat/ChangeOperations.h"

#include "Net/APIClient.h"
#include "State/Chat/ChangeValues.h"
#include "State/Editor/LayerRules.h"
#include "State/Generation/Replies/ReplyObject.h"
#include "State/Library/AppModel.h"

ChangeOperations::ChangeOperations(const ChatFocus& focus, ChatChanges::Result& result)
    : m_focus(focus)
    , m_editor(focus.editor())
    , m_result(result)
{
}

// The change is passed by value because a coroutine keeps its own copy across suspensions, where a
// reference could dangle. An unknown `op` does nothing.
QCoro::Task<> ChangeOperations::apply(QJsonObject change)
{
    const QString op = change.value("op").toString();
    if (op == "title")
        co_await setTitle(change);
    else if (op == "style")
        setStyle(change);
    else if (op == "addText")
        addText(change);
    else if (op == "updateLayer")
        updateLayer(change);
    else if (op == "removeLayer")
        removeLayer(change);
    else if (op == "makeLayer")
        co_await makeLayer(change);
    else if (op == "screenText")
        setScreenText(change);
}

QCoro::Task<> ChangeOperations::setTitle(QJsonObject change)
{
    const std::optional<QString> text = json::string(change.value("text"));
    if (!text)
        co_return;
    // Copied before the first suspension, so the title goes to the page that was in focus when the
    // change began.
    const PageTarget target = m_focus.target();
    const QString locale = change.value("language").toString(target.locale);
    // A reply may spell a line break as a backslash and an n; these two characters become a real
    // break here, and the summary below shows it as a space.
    co_await m_editor.setTitle(QString(*text).replace("\\n", "\n"), target.page, locale);
    m_result.locales.insert(locale);
    // The language is named only when it is not the one in focus: with "en" in focus, a change for
    // "de" is listed as "Title (de): ...".
    const QString suffix = locale == target.locale ? QString() : " (" + locale + ')';
    m_result.applied.append("Title" + suffix + ": " + QString(*text).replace('\n', ' '));
    co_await m_focus.confirm();
}

void ChangeOperations::setStyle(const QJsonObject& change)
{
    // Leaving on an empty set comes before the checkpoint, so a change without usable fields takes
    // none.
    const EditorModel::StyleChanges fields = ChatChanges::styleChanges(change["set"].toObject());
    if (fields.isEmpty())
        return;
    using enum EditorModel::StyleTarget;
    // A missing or unknown scope means this page alone, the narrowest of the page scopes.
    const auto [target, suffix] = change["scope"] == "language" ? std::pair(locale, QString(" (this language)"))
        : change["scope"] == "allPages"                         ? std::pair(allPages, QString(" (every page)"))
                                                                : std::pair(page, QString());
    checkpointOnce();
    m_editor.setStyleFields(fields, target);

    QStringList names;
    for (const StyleField field : fields.keys())
        names.append(rawValue(field));
    // Sorted by name, so the summary does not depend on the order in which the fields are held.
    names.sort();
    m_result.applied.append("Style" + suffix + ": " + names.join(", "));
}

void ChangeOperations::addText(const QJsonObject& change)
{
    const std::optional<QString> text = json::string(change["text"]);
    if (!text)
        return;
    // The new layer starts out complete, in the page's title colour and made for the canvas size;
    // what the change says about placement and lettering is read over it.
    KesmoLayer layer = layerRules::newText(*text, m_editor.resolved().titleColor, compositeSize(m_focus.target().os));
    ChatChanges::readPlacement(layer, change);
    ChatChanges::readLettering(layer, change);
    layer.font = json::string(change["font"]);
    layer.weight = replyNumber(change["weight"]);
    layer.align = json::string(change["align"]);
    append(layer);
    m_result.applied.append("Added text: " + *text);
}

void ChangeOperations::updateLayer(const QJsonObject& change)
{
    std::optional<KesmoLayer> layer = namedLayer(change);
    if (!layer || !change["set"].isObject())
        return;
    const QJsonObject set = change["set"].toObject();
    // Naming any of the three marks the layer as placed, whatever the value; a change of text or
    // opacity alone does not.
    if (set.contains("x") || set.contains("y") || set.contains("w"))
        m_placed.insert(layer->id);

    // These edits go to a copy, and a rotation, opacity or text that the change leaves out keeps
    // its present value. The finished copy then replaces the stored layer in one step.
    ChatChanges::readPlacement(*layer, set);
    ChatChanges::readLettering(*layer, set);
    layer->rotate = replyNumber(set["rotate"]).value_or(layer->rotate);
    layer->opacity = replyNumber(set["opacity"]).value_or(layer->opacity);
    if (const auto text = json::string(set["text"]))
        layer->text = text;
    checkpointOnce();
    m_editor.updateLayer(layer->id, [&](KesmoLayer& stored) { stored = *layer; });
    m_result.applied.append("Moved or changed " + layerRules::displayName(*layer));
}

void ChangeOperations::removeLayer(const QJsonObject& change)
{
    const std::optional<KesmoLayer> layer = namedLayer(change);
    if (!layer)
        return;
    QList<KesmoLayer> layers = m_editor.layers();
    layers.removeIf([&](const KesmoLayer& each) { return each.id == layer->id; });
    checkpointOnce();
    m_editor.setLayers(layers);
    m_result.applied.append("Removed " + layerRules::displayName(*layer));
}

QCoro::Task<> ChangeOperations::makeLayer(QJsonObject change)
{
    const std::optional<QString> html = json::string(change.value("html"));
    if (!html)
        co_return;
    const std::optional<QString> name = json::string(change.value("name"));
    // The size falls back to 300 by 120 where the reply gives no number; the width also becomes
    // the layer's width below.
    const double width = replyNumber(change.value("width")).value_or(300);
    const double height = replyNumber(change.value("height")).value_or(120);

    // Stays empty when rendering throws, which ends the method below after the failure has been
    // listed.
    std::optional<QString> asset;
    try {
        APIClient& client = m_focus.app().client();
        asset = co_await whileAlive(&m_editor, client.renderLayerHTML(m_focus.target().set, *html, width, height));
    } catch (const std::exception& error) {
        m_result.applied.append("Couldn’t make " + name.value_or("a layer") + ": " + describe(error));
    }
    // `co_await` is not allowed inside a catch block, so the error is only noted there, and
    // success and failure both come through here.
    co_await m_focus.confirm();
    if (!asset)
        co_return;

    const QSizeF canvas = compositeSize(m_focus.target().os);
    KesmoLayer layer = layerRules::newPicture(*asset, false, name, canvas);
    // Centred vertically and as wide as it was rendered, unless the change places it:
    // `readPlacement` must come after these defaults to override them.
    layer.y = canvas.height() / 2;
    layer.w = width;
    ChatChanges::readPlacement(layer, change);
    append(layer);
    m_result.applied.append("Made " + name.value_or("a layer"));
}

void ChangeOperations::setScreenText(const QJsonObject& change)
{
    const std::optional<QString> key = json::string(change["key"]);
    const std::optional<QString> value = json::string(change["value"]);
    const auto& screenTexts = m_editor.screenTexts();
    // Only a key that the screen already has is accepted, so a reply cannot add an override for a
    // text that does not exist.
    if (!key || !value || !screenTexts || std::ranges::count(screenTexts->entries, *key, &ScreenTextEntry::key) == 0)
        return;
    m_editor.setScreenValue(*key, *value);
    m_result.applied.append("In-screen text: " + *value);
}

// Returns a copy, so a handler can alter it freely; the editor changes only when the handler hands
// the result back.
std::optional<KesmoLayer> ChangeOperations::namedLayer(const QJsonObject& change) const
{
    const std::optional<QString> id = json::string(change["id"]);
    return id ? m_editor.layer(*id) : std::nullopt;
}

void ChangeOperations::append(const KesmoLayer& layer)
{
    checkpointOnce();
    m_editor.setLayers(m_editor.layers() << layer);
}

void ChangeOperations::checkpointOnce()
{
    // `exchange` sets the flag and returns its old value, so only the first call gets through.
    // Handlers call this after checking their arguments and right before the edit.
    if (!std::exchange(m_hasCheckpoint, true))
        m_editor.checkpoint();
}
