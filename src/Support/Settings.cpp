/*
 * Keeps settings in an INI file through `QSettings`. Numbers and flags are written as text: the
 * typed setters and `remove` end in `setString`, the one place that changes the store and emits
 * `changed`.
 */
#include "Support/Settings.h"

#include "Support/Text.h"

#include <QStandardPaths>

Settings::Settings(const QString& file, QObject* parent)
    : QObject(parent)
    , m_store(file, QSettings::IniFormat)
{
}

QString Settings::standardFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Drovik/Drovik.conf";
}

std::optional<QString> Settings::string(const QString& key) const
{
    const QVariant value = m_store.value(key);
    return value.isValid() ? std::optional(value.toString()) : std::nullopt;
}

std::optional<double> Settings::number(const QString& key) const
{
    // A missing key and a text that is no number give the same empty result.
    return text::toNumber(string(key).value_or(""));
}

bool Settings::flag(const QString& key, bool fallback) const
{
    // The stored text "false" or "0" reads as false; the fallback counts only when the key is
    // missing.
    return m_store.value(key, fallback).toBool();
}

void Settings::setString(const QString& key, const std::optional<QString>& value)
{
    // Writing the same value again, or removing a missing key, emits nothing.
    if (value == string(key))
        return;
    if (value)
        m_store.setValue(key, *value);
    else
        m_store.remove(key);
    emit changed(key);
}

void Settings::setNumber(const QString& key, double value)
{
    setString(key, text::fromNumber(value));
}

void Settings::setFlag(const QString& key, bool value)
{
    setString(key, value ? "true" : "false");
}

void Settings::remove(const QString& key)
{
    setString(key, std::nullopt);
}
