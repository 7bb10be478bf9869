/*
 * Declares a typed view of one settings file, in which an empty optional stands for a missing key,
 * both when reading and when writing.
 */
#pragma once

#include <QSettings>

#include <optional>

/// The user's settings, read with their proper types. Main thread only.
class Settings : public QObject {
    Q_OBJECT

public:
    explicit Settings(const QString& file = standardFile(), QObject* parent = nullptr);

    static QString standardFile();

    std::optional<QString> string(const QString& key) const;
    std::optional<double> number(const QString& key) const;
    bool flag(const QString& key, bool fallback = false) const;

    void setString(const QString& key, const std::optional<QString>& value);
    void setNumber(const QString& key, double value);
    void setFlag(const QString& key, bool value);
    void remove(const QString& key);

signals:
    // Emitted after the store has changed, so a slot that reads the key gets the new value.
    void changed(const QString& key);

private:
    QSettings m_store;
};
