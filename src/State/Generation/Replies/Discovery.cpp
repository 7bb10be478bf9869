/*
 * Reads the reply about an app's source code into screens, a design and the supported platforms
 * and appearances. Each parser looks up its own member of the same reply object and replaces
 * missing or unknown values with defaults, so a partial reply still gives usable results. Design
 * and support are empty when their member is not an object, while screens can also be read from a
 * reply that has no "screens" list. The ids made here are unique within one reply, and the first
 * selection relies on that.
 */
#include "State/Generation/Replies/Discovery.h"

#include "State/Generation/JobFolders.h"
#include "State/Generation/Replies/ReplyObject.h"
#include "Support/Json.h"

// The order is fixed: Android, iOS, light, dark. An app with iOS and light mode only gets the
// Android and the dark notice; one that has everything gets none.
QStringList AppSupport::notices() const
{
    QStringList notices;
    if (!android) {
        notices += "No Android version of the app was found in the code, so no Android screens were made. If there is "
                   "one, switch to Android in the editor and add each screen yourself — capture it from an emulator or "
                   "upload it.";
    }
    if (!ios) {
        notices += "No iOS version of the app was found in the code, so no iPhone screens were made. If there is one, "
                   "switch to iOS in the editor and add each screen yourself.";
    }
    if (!light) {
        notices += "No light mode was found in the app, so only dark screens were made. If it has one, switch the "
                   "editor to Light and add each screen yourself — capture it from the Simulator in light mode, or "
                   "upload it.";
    }
    if (!dark) {
        notices += "No dark mode was found in the app, so only light screens were made. If it has one, switch the "
                   "editor to Dark and add each screen yourself — capture it from the Simulator in dark mode, or "
                   "upload it.";
    }
    return notices;
}

namespace discovery {
namespace {

// A reply without an object gives an undefined value, which the callers see as neither an object
// nor a list.
QJsonValue member(const QString& reply, const QString& key)
{
    return replyObject(reply).value_or(QJsonObject()).value(key);
}

// Each run of other characters becomes one hyphen, with none at the ends: "Sign In / Up" gives
// "sign-in-up". A name without Latin letters or digits gives "screen".
QString screenId(const QString& raw)
{
    static const QRegularExpression others("[^a-z0-9]+");
    const QString id = raw.toLower().split(others, Qt::SkipEmptyParts).join('-');
    return id.isEmpty() ? "screen" : id;
}

QList<StickerAsset> stickerAssets(const QJsonValue& list, const JobFolders& folders)
{
    static const QStringList extensions{"png", "jpg", "jpeg", "webp"};
    QList<StickerAsset> assets;
    for (const QJsonValue item : list.toArray()) {
        const QFileInfo file(item["path"].toString());
        const std::optional<QString> path = folders.readable(file.filePath());
        // The suffix is compared in lower case, so "Logo.PNG" passes. The path kept is the one
        // that the job folders return, not the one in the reply.
        if (path && extensions.contains(file.suffix().toLower()))
            assets.append({item["name"].toString(file.fileName()), *path});
    }
    return assets;
}

} // namespace

QList<FoundScreen> parseScreens(const QString& reply)
{
    const auto listed = json::objects(member(reply, "screens"));
    QList<FoundScreen> screens;
    QSet<QString> used;
    // Without a "screens" list, the objects found in the reply itself are taken as the screens.
    for (const QJsonObject& item : listed ? *listed : replyObjects(reply)) {
        const QString name = item["name"].toString();
        if (name.isEmpty())
            continue;
        QString id = screenId(item["id"].toString(name));
        // The suffix is added until the id is free: three screens called "home" become "home",
        // "home-2" and "home-2-2".
        while (used.contains(id))
            id += "-2";
        used.insert(id);
        screens.append({id, name, item["summary"].toString(), item["file"].toString(), item["recommended"].toBool()});
    }
    return screens;
}

// Colours that do not start with "#" are dropped. A background other than "solid" becomes
// "gradient", and a font other than "openrunde" becomes "nunito", so both fields hold one of their
// two values.
std::optional<AppDesign> parseDesign(const QString& reply, const JobFolders& folders)
{
    const QJsonValue design = member(reply, "design");
    if (!design.isObject())
        return std::nullopt;
    QStringList colors = json::strings(design["colors"]).value_or(QStringList());
    colors.removeIf([](const QString& color) { return !color.startsWith('#'); });
    return AppDesign{.summary = design["summary"].toString(),
                     .mood = design["mood"].toString(),
                     .background = design["background"] == "solid" ? "solid" : "gradient",
                     .colors = colors,
                     .titleColor = design["titleColor"].toString(),
                     .accentColor = design["accentColor"].toString(),
                     .font = design["font"] == "openrunde" ? "openrunde" : "nunito",
                     .stickerAssets = stickerAssets(design["stickerAssets"], folders),
                     .suggestsStickers = design["stickers"].toBool()};
}

std::optional<AppSupport> parseSupport(const QString& reply)
{
    const QJsonValue support = member(reply, "support");
    if (!support.isObject())
        return std::nullopt;
    const bool android = support["android"].toBool();
    const bool dark = support["dark"].toBool();
    // At least one platform and one appearance must remain. A missing iOS value counts as true,
    // and when both platforms are false iOS is switched on; light mode follows the same rule
    // against dark.
    return AppSupport{.ios = support["ios"].toBool(true) || !android,
                      .android = android,
                      .light = support["light"].toBool(true) || !dark,
                      .dark = dark,
                      .evidence = support["evidence"].toString()};
}

QSet<QString> firstChoice(const QList<FoundScreen>& screens)
{
    constexpr int count = 5;
    // A single recommendation is enough to shut out the others: with two recommended screens only
    // those two are ticked, and the rest of the five places stay empty.
    const bool hasRecommended = std::ranges::any_of(screens, &FoundScreen::recommended);
    QSet<QString> ids;
    for (const FoundScreen& screen : screens) {
        if (ids.size() < count && (screen.recommended || !hasRecommended))
            ids.insert(screen.id);
    }
    return ids;
}

} // namespace discovery
