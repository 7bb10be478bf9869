#include "support/Testing.h"
#include "support/ThisProgram.h"

namespace {

/// What Qt and the web engine say about their own set-up at every start.
const char* const setUpLines[] = {"qt.webenginecontext", "No suitable graphics backend found",
                                  "is neither a QObject, nor default- and copy-constructible"};

/// The log of a test of this program that starts the web engine and renders a page, run on its own.
QByteArray logOfARender(const QString& rules)
{
    QProcessEnvironment environment;
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    environment.insert("QT_MESSAGE_PATTERN", "%{category}: %{message}");
    environment.insert("QT_LOGGING_RULES", rules);
    const ProgramRun run = ThisProgram("HTMLRendererTest.ThePhonesSystemFontIsInter", environment).finish();
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    return run.errors;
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
