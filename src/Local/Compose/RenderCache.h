#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct LocalLibrary;

/// The flat folder of renders and captures. The core script names each file after everything it shows, so a file
/// that exists is current. A name that is not one path component touches no file.
class RenderCache {
public:
    explicit RenderCache(const LocalLibrary& library);

    bool contains(const QString& name) const;
    std::optional<QByteArray> read(const QString& name) const;
    /// Reads what was rendered a moment ago, and throws the 500 reply when it is not there.
    QByteArray readRender(const QString& name) const;

    /// Throws the 400 reply for a name that `write` would refuse, so that no render is spent on it.
    static void requireValid(const QString& name);
    void write(const QString& name, const QByteArray& content) const;

    /// Removes a set's files for one platform and appearance, and says how many went.
    int clear(const QString& set, const QString& os, const QString& theme) const;

private:
    QString path(const QString& name) const { return m_folder + u'/' + name; }

    QString m_folder;
};
