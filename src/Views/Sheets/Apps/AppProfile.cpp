/*
 * Converts what the owner says about an app between its forms: read from a stored summary,
 * completed by an earlier profile, and written as JSON, one line of text or labelled notes. The
 * texts run through the `textFields` table, which gives these methods one order and one test for
 * blanks, while platforms are handled apart.
 */
#include "Views/Sheets/Apps/AppProfile.h"

#include "Support/Text.h"

#include <QJsonArray>

namespace {

// The pointer to member lets one loop read or write the same text in any profile.
struct TextField {
    QString AppProfile::* member;
    const char* key;
    const char* label;
};

// The order of the rows is the order in `summary`. A further text needs a row here and also a line
// in `of`, which does not use the table.
constexpr TextField textFields[] = {
    {&AppProfile::about, "about", "What it does"},
    {&AppProfile::audience, "audience", "Who it is for"},
    {&AppProfile::category, "category", "Category"},
};

} // namespace

AppProfile AppProfile::of(const AppSummary& app)
{
    AppProfile profile{
        .about = app.about.value_or(""), .audience = app.audience.value_or(""), .category = app.category.value_or("")};
    for (const QString& name : app.platforms.value_or(QStringList())) {
        // Names that `deviceOS` does not know are dropped, and the set swallows duplicates.
        if (const std::optional<DeviceOS> os = deviceOS(name))
            profile.platforms.insert(*os);
    }
    return profile;
}

QStringList AppProfile::categories()
{
    return {"Books",
            "Business",
            "Education",
            "Entertainment",
            "Finance",
            "Food & Drink",
            "Games",
            "Health & Fitness",
            "Lifestyle",
            "Medical",
            "Music",
            "Navigation",
            "News",
            "Photo & Video",
            "Productivity",
            "Shopping",
            "Social Networking",
            "Sports",
            "Travel",
            "Utilities",
            "Weather"};
}

QStringList AppProfile::platformNames() const
{
    QStringList names;
    for (const DeviceOS os : platforms)
        names.append(rawValue(os));
    return names;
}

AppProfile AppProfile::completedBy(const AppProfile& stored) const
{
    // With a blank `about` and category "Games", a stored "Chess game" and "Music" give "Chess
    // game" and "Games". Platforms stay those of this profile, even when it has none.
    AppProfile result = *this;
    for (const TextField& field : textFields) {
        if (text::isBlank(this->*field.member))
            result.*field.member = stored.*field.member;
    }
    return result;
}

QJsonObject AppProfile::toJson() const
{
    // Platforms are written even as an empty array, whereas a blank text gets no key.
    QJsonObject object{{"platforms", QJsonArray::fromStringList(platformNames())}};
    for (const TextField& field : textFields) {
        if (!text::isBlank(this->*field.member))
            object.insert(field.key, text::trimSpaces(this->*field.member));
    }
    return object;
}

QString AppProfile::summary() const
{
    QStringList texts;
    for (const TextField& field : textFields) {
        if (!text::isBlank(this->*field.member))
            texts.append(text::trimSpaces(this->*field.member));
    }
    return texts.join(" · ");
}

QMap<QString, QString> AppProfile::notes() const
{
    // The texts go in untrimmed, unlike in `toJson`. The map sorts by label, so "Category" comes
    // first, whatever the table's order.
    QMap<QString, QString> notes;
    for (const TextField& field : textFields) {
        if (!text::isBlank(this->*field.member))
            notes.insert(field.label, this->*field.member);
    }
    return notes;
}
