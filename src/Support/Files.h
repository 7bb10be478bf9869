#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

/// Whole-file reading and writing. Whatever changes the disk throws `Error` when it fails.
namespace files {

/// The content of a regular file; nothing when there is none or it cannot be read.
std::optional<QByteArray> read(const QString& path);

/// A text that is compiled into the program, such as a prompt or a page script.
QString resourceText(const QString& path);

/// Replaces the file in one step: a reader sees the old content or the new, never a part.
void write(const QString& path, const QByteArray& content);

/// Copies a file to a path where there is none yet.
void copy(const QString& from, const QString& to);

/// The names of the entries directly inside a folder, hidden ones too, sorted; none when it cannot be listed.
QStringList namesIn(const QString& folder);

/// Removes the file if there is one.
void remove(const QString& path);

/// Makes the folder and those above it.
void makeFolder(const QString& path);

/// Whether the name stays inside the folder it is joined to: not empty, no separator, neither "." nor "..".
bool isOneComponent(const QString& name);

/// Whether the folder, not a link to one, is this user's and no one else may enter it.
bool isOwnPrivateFolder(const QString& path);

/// A temporary folder that only this user can enter, the same on every call. Put named folders inside it.
QString privateTemporaryFolder();

/// The folder that the build or the installation put beside the program: the core script and its assets.
QString dataFolder();

} // namespace files
