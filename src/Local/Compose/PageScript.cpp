/*
 * Puts questions about one page variant to the core script and turns the answers into C++ values.
 * The constructor takes the documents that concern this page and locale, and every call sends them
 * through `arguments` with the variant's own values, so that plan, name and page rest on the same
 * inputs. Calls that need more add their own keys.
 */
#include "Local/Compose/PageScript.h"

#include "Local/Compose/PictureTickets.h"
#include "Local/Compose/SetDocuments.h"
#include "Local/Context.h"
#include "Local/Script/CoreJS.h"
#include "Support/Json.h"

// Serves callers that ask about a single page; those that have the set's documents at hand pass
// them to the other constructor.
PageScript::PageScript(Context& context, const PageVariant& variant, const PageRow& row)
    : PageScript(context, variant, row, SetDocuments(context, variant.set))
{
}

PageScript::PageScript(Context& context, const PageVariant& variant, const PageRow& row, const SetDocuments& documents)
    : m_core(context.core)
    , m_variant(variant)
    , m_row(row)
    , m_documents(documents.about(variant.page, variant.locale))
{
}

Plan PageScript::plan() const
{
    const QJsonValue reply
        = m_core.callJSON("pagePlan", arguments({{"set", m_variant.set}, {"isUploaded", !m_row.isBuiltin()}}));
    return Plan::fromReply(reply, m_variant);
}

std::optional<QString> PageScript::pageHtml() const
{
    return m_core.string("pageHtml", arguments());
}

std::optional<QString> PageScript::previewHtml() const
{
    return m_core.string("previewHtml", arguments());
}

QString PageScript::compositeName(const NameInputs& inputs) const
{
    // Values that are absent go as null, so the script gets every key each time.
    const QJsonObject more{{"set", m_variant.set},
                           {"isUploaded", !m_row.isBuiltin()},
                           {"hasBackground", inputs.hasBackground},
                           {"backgroundMtimeMs", json::orNull(inputs.backgroundMtimeMs)},
                           {"overlayMtimeMs", json::orNull(inputs.overlayMtimeMs)},
                           {"screenMtimeMs", json::orNull(inputs.screenMtimeMs)},
                           {"calloutAspect", json::orNull(inputs.calloutAspect)}};
    // Stands in when the script gives no name: set "demo" and page "home" make
    // "composite-demo-home.png".
    return m_core.string("compositeName", arguments(more))
        .value_or(QString("composite-%1-%2.png").arg(m_variant.set, m_variant.page));
}

QString PageScript::compositeHtml(const Contents& contents) const
{
    const QJsonObject more{{"pageLabel", m_row.label},    {"phone", contents.phone},
                           {"hero", contents.hero},       {"background", contents.background},
                           {"overlay", contents.overlay}, {"layerUris", contents.layerUris}};
    // One `PictureTickets` must serve both steps: `checkIn` goes over the contents before the
    // script sees them, and `redeem` over the text that it returns. A script without an answer
    // gives an empty page.
    PictureTickets tickets;
    return tickets.redeem(m_core.string("compositeHtml", arguments(tickets.checkIn(more).toObject())).value_or(""));
}

QJsonObject PageScript::arguments(const QJsonObject& more) const
{
    // The common values go in last, so they win over a key of the same name in `more`.
    QJsonObject all = more;
    all.insert("texts", m_documents[u"texts"]);
    all.insert("styles", m_documents[u"styles"]);
    all.insert("page", m_variant.page);
    // Null tells the script that the screen is not a built-in one.
    all.insert("builtin", m_row.isBuiltin() ? m_row.builtinKey() : QJsonValue());
    all.insert("os", m_variant.os);
    all.insert("theme", m_variant.theme);
    all.insert("locale", m_variant.locale);
    return all;
}
