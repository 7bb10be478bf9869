/*
 * Decides which files a job may read and where its pictures go. Paths are compared in canonical
 * form, with links resolved, against the source folder and the set's two temporary folders.
 */
#include "State/Generation/JobFolders.h"

#include "Support/Error.h"
#include "Support/Files.h"

namespace {

QString temporaryFolder(const QString& prefix, const QString& setId)
{
    if (!files::isOneComponent(setId))
        throw Error("The set’s id can’t be used as the name of a folder.");
    return files::privateTemporaryFolder() + '/' + prefix + setId;
}

bool liesIn(const QString& canonicalPath, const QString& folder)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    // The closing slash keeps neighbours out: "/a/src" does not hold "/a/src-old/x". A folder that
    // does not exist has an empty canonical path and holds nothing.
    return !root.isEmpty() && canonicalPath.startsWith(root.endsWith('/') ? root : root + '/');
}

} // namespace

QString JobFolders::review() const
{
    return temporaryFolder("drovik-review/", setId);
}

QString JobFolders::update(const QString& setId)
{
    return temporaryFolder("drovik-update-", setId);
}

std::optional<QString> JobFolders::readable(const QString& path) const
{
    const QFileInfo file(QDir(source), path);
    if (!file.isFile())
        return std::nullopt;
    const QString canonical = file.canonicalFilePath();
    // The id is tested first because `review` and `update` throw on a bad one; then only files in
    // `source` count.
    const bool isOurs = liesIn(canonical, source)
        || (files::isOneComponent(setId) && (liesIn(canonical, review()) || liesIn(canonical, update(setId))));
    return isOurs ? std::optional(canonical) : std::nullopt;
}

std::optional<QString> putPicture(const QString& folder, const QString& name, const QByteArray& data)
{
    if (!files::isOneComponent(name))
        return std::nullopt;
    try {
        const QString path = folder + '/' + name;
        files::write(path, data);
        return path;
    } catch (const Error&) {
        return std::nullopt;
    }
}
