#pragma once

#include <QSize>
#include <QString>

#include <optional>

enum class DeviceOS { ios, android };
enum class ThemeName { dark, light };

/// The word that stands for the value in queries, settings and file names.
QString rawValue(DeviceOS os);
QString rawValue(ThemeName theme);

std::optional<DeviceOS> deviceOS(const QString& rawValue);
std::optional<ThemeName> themeName(const QString& rawValue);

QString displayName(DeviceOS os);
QString displayName(ThemeName theme);

DeviceOS other(DeviceOS os);
ThemeName other(ThemeName theme);

/// The canvas of a page, in composite pixels.
QSize compositeSize(DeviceOS os);
