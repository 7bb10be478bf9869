#pragma once

#include <QString>

#include <optional>

/// The folders of one generation job: the only ones whose files a tool's reply may name.
struct JobFolders {
    /// The app's source code, and the working folder of every run.
    QString source;
    QString setId;

    /// Where the renders that the tool checks are put. Throws `Error` if the set's id cannot name a folder.
    QString review() const;
    /// Where the pictures that an update starts from are put. Throws likewise.
    static QString update(const QString& setId);

    /// The canonical path of a regular file in one of these folders. A relative path starts at `source`.
    std::optional<QString> readable(const QString& path) const;
};

/// Writes a picture for the tool to look at and gives its path; nothing if `name` is no file name or the write fails.
std::optional<QString> putPicture(const QString& folder, const QString& name, const QByteArray& data);
