#include "Local/WebEngineSetup.h"
#include "Support/Files.h"
#include "support/QmlWarnings.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

QtMessageHandler defaultHandler = nullptr;

/// Any QML warning fails the test that caused it.
void failOnQmlWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool isWarning = type == QtWarningMsg || type == QtCriticalMsg;
    if (isWarning && isAboutQml(context, message))
        ADD_FAILURE() << "QML warning: " << message.toStdString();
    else
        defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // No test may see or change the files of the person who runs it.
    const QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "TMPDIR"})
        qputenv(name, QFile::encodeName(home.path()));

    // Nor may it find an AI tool that they have installed.
    qputenv("DROVIK_AI_TOOLS_PATH", QFile::encodeName(home.filePath("tools")));

    // DROVIK_TEST_PLATFORM=xcb shows the windows. The windows open at the size that they have on a desktop's screen.
    const QString screens = home.filePath("screens.json");
    files::write(screens, R"({"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": 1600, "height": 1100,
                                           "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    qputenv("QT_QPA_PLATFORM",
            qEnvironmentVariable("DROVIK_TEST_PLATFORM", "offscreen:configfile=" + screens).toUtf8());
    setUpWebEngine(argc, argv);
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    defaultHandler = qInstallMessageHandler(failOnQmlWarning);
    return RUN_ALL_TESTS();
}
