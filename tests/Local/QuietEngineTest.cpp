#include "support/Testing.h"

#include <QProcess>

namespace {

/// What Qt and the web engine say about their own set-up at every start.
const char* const setUpLines[] = {"qt.webenginecontext", "No suitable graphics backend found",
                                  "is neither a QObject, nor default- and copy-constructible"};

/// The log of a test of this program that starts the web engine and renders a page, run on its own.
QByteArray logOfARender(const QString& rules)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    environment.insert("QT_MESSAGE_PATTERN", "%{category}: %{message}");
    environment.insert("QT_LOGGING_RULES", rules);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=HTMLRendererTest.ThePhonesSystemFontIsInter"});
    EXPECT_TRUE(child.waitForFinished(120'000));
    EXPECT_EQ(child.exitCode(), 0);
    return child.readAllStandardError();
}

} // namespace

TEST(QuietEngine, KeepsItsSetUpToItselfUnlessAsked)
{
    const QByteArray quiet = logOfARender("");
    for (const char* line : setUpLines)
        EXPECT_FALSE(quiet.contains(line)) << line << " in:\n" << quiet.toStdString();

    const QByteArray asked = logOfARender("drovik.engine.setup=true");
    for (const char* line : {"qt.webenginecontext", "No suitable graphics backend found"})
        EXPECT_TRUE(asked.contains(line)) << line << " not in:\n" << asked.toStdString();
}
