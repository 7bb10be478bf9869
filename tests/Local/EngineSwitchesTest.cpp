#include "Support/ChildProcess.h"
#include "support/Testing.h"
#include "support/ThisProgram.h"

#include <QRegularExpression>

namespace {

constexpr const char* userSwitches = "QTWEBENGINE_CHROMIUM_FLAGS";
/// What the tests that check a child's environment expect to find there.
constexpr const char* givenSwitches = "DROVIK_TEST_USERS_ENGINE_SWITCHES";

QProcessEnvironment withUsersSwitches(const QString& given)
{
    QProcessEnvironment environment;
    environment.insert(userSwitches, given);
    environment.insert(givenSwitches, given);
    return environment;
}

/// The switches that the terminal says were left out.
QStringList leftOut(const QByteArray& errors)
{
    static const QRegularExpression line(R"re(^Drovik leaves "(.*)" out of QTWEBENGINE_CHROMIUM_FLAGS: .+\.$)re",
                                         QRegularExpression::MultilineOption);
    QStringList found;
    for (const QRegularExpressionMatch& match : line.globalMatch(QString::fromLocal8Bit(errors)))
        found << match.captured(1);
    return found;
}

} // namespace

/// Whatever the user puts in the engine's variable, pages drawn from what an AI tool wrote stay in, and are drawn.
TEST(EngineSwitches, NoneOfTheUsersUndoesWhatKeepsAPageIn)
{
    const struct {
        QString given;
        QStringList leftOut;
    } cases[] = {
        // The engine would read no switch after it.
        {"--lang=en-GB -- --disable-quic", {"--"}},
        // Several profiles in one process abort.
        {"--single-process", {"--single-process"}},
        // A page would reach its host.
        {"-disable-web-security", {"-disable-web-security"}},
        {R"(--proxy-server=127.0.0.1:9 --host-rules="MAP * 127.0.0.1" --force-webrtc-ip-handling-policy=default)",
         {"--proxy-server=127.0.0.1:9", "--host-rules=MAP * 127.0.0.1", "--force-webrtc-ip-handling-policy=default"}},
        // An unclosed quote would swallow whatever follows it.
        {R"(--user-agent="Mozilla/5.0)", {}},
    };
    const QString hostile = "HostilePages.APageSendsNoPacketOfAnyKind:HostilePages.*PeerConnection*:"
                            "HostilePages.APageCannotChangeItsHost:HostilePages.APageThatAsksForEveryDialog*:"
                            "HostilePages.AChild*";
    std::vector<std::unique_ptr<ThisProgram>> runs;
    for (const auto& each : cases)
        runs.push_back(std::make_unique<ThisProgram>(hostile, withUsersSwitches(each.given)));
    for (std::size_t index = 0; index < runs.size(); ++index) {
        const ProgramRun run = runs[index]->finish();
        const std::string given = cases[index].given.toStdString();
        EXPECT_EQ(run.exitCode, 0) << given << '\n' << run.output.toStdString() << run.errors.toStdString();
        EXPECT_EQ(leftOut(run.errors), cases[index].leftOut) << given;
    }
}

/// A child started before any page was drawn, such as an AI tool's first run, has the environment that the user gave.
TEST(EngineSwitches, TheFirstChildGetsTheUsersOwn)
{
    const QByteArray given = qgetenv(givenSwitches);
    if (given.isEmpty()) {
        const ProgramRun run = ThisProgram("EngineSwitches.TheFirstChildGetsTheUsersOwn",
                                           withUsersSwitches("--lang=de --force-color-profile=srgb"))
                                   .finish();
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString() << run.errors.toStdString();
        EXPECT_THAT(run.output.toStdString(), testing::HasSubstr("[  PASSED  ] 1 test"));
        return;
    }
    const ChildProcess::Handle child = ChildProcess::launch({.program = "env"});
    ASSERT_TRUE(child->waitForFinished());
    EXPECT_THAT(child->readAllStandardOutput().toStdString(),
                testing::HasSubstr(QByteArray(userSwitches + ('=' + given) + '\n').toStdString()));
}
