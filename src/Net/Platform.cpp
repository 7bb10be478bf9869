/*
 * Maps the two platforms and the two appearances to words, to labels and to each other. The way
 * back from a word compares it with `rawValue`, so both directions agree on the spelling.
 */
#include "Net/Platform.h"

namespace {

// `other` supplies the second candidate, so this covers enums of exactly two values. The match is
// exact: `android` gives the platform, while the label `Android` gives nothing.
template <typename Choice>
std::optional<Choice> choiceNamed(const QString& name, Choice first)
{
    for (const Choice choice : {first, other(first)}) {
        if (name == rawValue(choice))
            return choice;
    }
    return std::nullopt;
}

} // namespace

QString rawValue(DeviceOS os)
{
    return os == DeviceOS::ios ? "ios" : "android";
}

QString rawValue(ThemeName theme)
{
    return theme == ThemeName::light ? "light" : "dark";
}

std::optional<DeviceOS> deviceOS(const QString& rawValue)
{
    return choiceNamed(rawValue, DeviceOS::ios);
}

std::optional<ThemeName> themeName(const QString& rawValue)
{
    return choiceNamed(rawValue, ThemeName::light);
}

QString displayName(DeviceOS os)
{
    return os == DeviceOS::ios ? "iOS" : "Android";
}

QString displayName(ThemeName theme)
{
    return theme == ThemeName::light ? "Light" : "Dark";
}

DeviceOS other(DeviceOS os)
{
    return os == DeviceOS::ios ? DeviceOS::android : DeviceOS::ios;
}

ThemeName other(ThemeName theme)
{
    return theme == ThemeName::light ? ThemeName::dark : ThemeName::light;
}

QSize compositeSize(DeviceOS os)
{
    return os == DeviceOS::ios ? QSize(621, 1344) : QSize(642, 1389);
}
