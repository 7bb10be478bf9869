/*
 * Installs the program with CMake into a temporary prefix and checks what is on disk before and
 * after. Both tests install the single component from the build folder, which is the parent of the
 * test executable's folder. One then moves the installed tree and starts the program from its new
 * place; the other puts foreign files into the prefix first, uninstalls by the manifest and
 * compares what is left.
 */
#include "Local/Storage/LocalDatabase.h"
#include "Local/Storage/LocalLibrary.h"
#include "Support/Files.h"
#include "Support/Processes.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

using testing::ElementsAre;

namespace {

TEST(Install, GivesAProgramThatRunsFromAnywhereWithItsEntryIconAndLicences)
{
    const QTemporaryDir folder;
    const QString build = QCoreApplication::applicationDirPath() + "/..";
    // Naming the component leaves the manifest of a real installation alone.
    const auto installed = await(processes::run(
        "cmake", {"--install", build, "--component", "application", "--prefix", folder.filePath("prefix")}));
    ASSERT_TRUE(installed && installed->succeeded);
    // The move makes every absolute path to the old prefix stale, so the program must find its
    // files relative to itself, here in a folder whose name has a space.
    ASSERT_TRUE(QDir(folder.path()).rename("prefix", "moved here"));
    const QDir prefix(folder.filePath("moved here"));

    // ElementsAre compares the whole list, so a surplus file fails as much as a missing one.
    EXPECT_THAT(files::namesIn(prefix.filePath("bin")), ElementsAre("drovik"));
    EXPECT_THAT(files::namesIn(prefix.filePath("share/drovik/licenses")),
                ElementsAre("Estedad.txt", "Lucide.txt", "Nunito.txt", "OpenRunde.txt"));
    for (const char* path : {"applications/drovik.desktop", "icons/hicolor/scalable/apps/drovik.svg",
                             "drovik/assets/preview/index.html", "drovik/assets/fonts/Nunito-Variable.ttf"})
        EXPECT_TRUE(prefix.exists(QString("share/") + path)) << path;

    // It is the window that opens the library, and a library gets its version only once the core script has loaded.
    const LocalLibrary library = LocalLibrary::standard();
    library.prepare();
    LocalDatabase database(library.databaseFile());
    QProcess program;
    program.setWorkingDirectory(folder.path());
    program.start(prefix.filePath("bin/drovik"), {});
    // The wait also ends when the program exits, so a failed start shows at once, and the next
    // check tells the two endings apart.
    EXPECT_TRUE(eventually([&] { return database.version() > 0 || program.state() == QProcess::NotRunning; }));
    EXPECT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    program.kill();
    program.waitForFinished();
}

TEST(Install, UninstallingTakesBackTheProgramAndLeavesTheLibrarySettingsAndOtherProgramsAlone)
{
    const QTemporaryDir folder;
    const QDir prefix(folder.filePath("prefix"));
    const QString build = QCoreApplication::applicationDirPath() + "/..";
    // As after `cmake --install build --prefix ~/.local`, beside the library, the settings and another program.
    const QStringList others{"bin/other", "share/applications/other.desktop", "share/Drovik/tarnel.sqlite",
                             "share/Drovik/output/composite-a.png", "config/Drovik/Drovik.conf"};
    // The library's share/Drovik and the program's share/drovik differ only in case, so a removal
    // must match names exactly.
    for (const QString& path : others) {
        files::makeFolder(QFileInfo(prefix.filePath(path)).path());
        files::write(prefix.filePath(path), "kept");
    }

    const auto installed
        = await(processes::run("cmake", {"--install", build, "--component", "application", "--prefix", prefix.path()}));
    ASSERT_TRUE(installed && installed->succeeded);
    // Without this check, an install that wrote nothing would pass the comparison below.
    ASSERT_TRUE(prefix.exists("share/drovik/assets/preview/index.html"));
    const auto uninstalled = await(processes::run(
        "cmake", {"-DMANIFEST=" + build + "/install_manifest_application.txt", "-P", "cmake/Uninstall.cmake"}));
    ASSERT_TRUE(uninstalled && uninstalled->succeeded);

    QStringList left;
    // The walk lists files, hidden ones too, but no folders, so an emptied share/drovik needs its
    // own check below.
    QDirIterator walk(prefix.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext())
        left.append(prefix.relativeFilePath(walk.next()));
    left.sort();
    QStringList expected = others;
    expected.sort();
    EXPECT_EQ(left, expected);
    EXPECT_FALSE(prefix.exists("share/drovik"));
    for (const QString& path : others)
        EXPECT_EQ(files::read(prefix.filePath(path)), "kept") << path.toStdString();
}

} // namespace
