#include "Local/WebEngineSetup.h"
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

    // DROVIK_TEST_PLATFORM=xcb shows the windows.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("DROVIK_TEST_PLATFORM", "offscreen").toUtf8());
    setUpWebEngine(argc, argv);
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    defaultHandler = qInstallMessageHandler(failOnQmlWarning);
    return RUN_ALL_TESTS();
}
