/*
 * Finds a checkout by walking up from the program, then copies its database and its three picture
 * folders into a library. The database goes first, and an `Error` in any step removes it again.
 * Pictures copied by then stay, and a later run skips them.
 */
#include "Local/Storage/CheckoutImport.h"

#include "Local/Storage/LocalDatabase.h"
#include "Support/Files.h"

#include <QDirIterator>

namespace {

constexpr int searchDepth = 8;

void copyTree(const QDir& source, const QDir& target)
{
    QDirIterator items(source.path(), QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (items.hasNext()) {
        const QFileInfo item = items.nextFileInfo();
        const QFileInfo copy(target.filePath(source.relativeFilePath(item.filePath())));
        if (item.isDir()) {
            files::makeFolder(copy.filePath());
        } else if (!copy.exists() && !item.fileName().startsWith(u'.')) {
            // The iterator does not list `source` itself, so for a file directly in it this is
            // what makes the target folder.
            files::makeFolder(copy.path());
            files::copy(item.filePath(), copy.filePath());
        }
    }
}

} // namespace

std::optional<QString> findRepo(const QString& program)
{
    QString folder = QDir::cleanPath(program);
    for (int step = 0; step < searchDepth; ++step) {
        // Drops the last component, so "/a/b/program" gives "/a/b", then "/a", then "/". At the
        // root the path stays as it is, and the steps left over look there again.
        folder = QFileInfo(folder).absolutePath();
        for (const QString& repo : {folder, QDir(folder).filePath("Tarnel")}) {
            if (QFileInfo::exists(repo + "/packages/core/package.json"))
                return repo;
        }
    }
    return std::nullopt;
}

void importRepo(const QString& repo, const LocalLibrary& library)
{
    try {
        if (const QString database = repo + "/data/tarnel.sqlite"; QFileInfo::exists(database))
            LocalDatabase::copyDatabase(database, library.databaseFile());
        copyTree(repo + "/backgrounds", library.backgrounds());
        copyTree(repo + "/overlays", library.overlays());
        copyTree(repo + "/screens", library.screens());
    } catch (const Error&) {
        // The empty suffix is the database itself. Its side files must go with it, as SQLite would
        // otherwise take a log left here for that of the next database at this path.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            QFile::remove(library.databaseFile() + suffix);
        throw;
    }
}
