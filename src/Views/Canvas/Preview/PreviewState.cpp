/*
 * Writes the state as the JSON object that the page's script takes. The fields are listed by hand,
 * so a new one takes part in the comparison by itself but reaches the page only once it is added
 * here.
 */
#include "Views/Canvas/Preview/PreviewState.h"

QJsonObject PreviewState::jsonObject() const
{
    QJsonObject object{
        {"set", target.set},         {"page", target.page},
        {"os", rawValue(target.os)}, {"theme", rawValue(target.theme)},
        {"locale", target.locale},   {"previewVersion", previewVersion},
        {"style", style.asJSON()},   {"title", title},
        {"hasBg", hasBackground},    {"bgUrl", backgroundURL.toString(QUrl::FullyEncoded)},
        {"hasOverlay", hasOverlay},  {"overlayUrl", overlayURL.toString(QUrl::FullyEncoded)},
        {"boxHeight", boxHeight},
    };
    // The key is left out altogether when nothing is being typed into.
    if (editing)
        object.insert("editing", *editing);
    return object;
}
