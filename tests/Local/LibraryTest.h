#pragma once

#include "Local/Storage/LocalDatabase.h"
#include "support/BackendTest.h"

/// A backend with a tiny core script, whose catalog has the built-in pages "home" and "stats" of the app "1".
class LibraryTest : public BackendTest {
protected:
    LibraryTest();

    /// A second connection to the library's database, to put rows there and to look at them.
    LocalDatabase& database();
    /// Runs SQL on the library's database, for what no route would do.
    void execute(const QByteArray& statements);

    /// Writes a file, and the folders above it, at a path from the test's folder. It holds its own name.
    void addFile(const QString& path);
    /// The pictures in the library, as sorted paths from its root.
    QStringList pictures() const;

private:
    std::optional<LocalDatabase> m_database;
};
