#include "support/desktop/RunningProgram.h"

#include "support/QmlWarnings.h"

#include <csignal>

using namespace std::chrono_literals;

namespace {

constexpr auto patience = 2min;

/// Marks warnings and worse, and puts their category and file in front of the message.
constexpr auto logPattern = "%{if-warning}!%{endif}%{if-critical}!%{endif}\t%{category}\t%{file}\t%{message}";

bool isQmlWarning(const QByteArray& line)
{
    const QByteArrayList fields = line.split('\t');
    return fields.size() >= 4 && fields[0] == "!"
        && isAboutQml({fields[2].constData(), 0, nullptr, fields[1].constData()}, fields[3]);
}

/// What Qt and the web engine say about their own set-up, which users take for errors and the program keeps quiet.
bool isAboutEngineSetUp(const QByteArray& line)
{
    return line.contains("\tqt.webenginecontext\t") || line.contains("No suitable graphics backend found")
        || line.contains("is neither a QObject, nor default- and copy-constructible");
}

QStringList typing(const QString& text)
{
    return {"type", "--args", "1", text};
}

} // namespace

RunningProgram::RunningProgram(const Desktop& desktop)
    : m_desktop(desktop)
{
    const QDir programs(QCoreApplication::applicationDirPath());
    QProcessEnvironment environment = desktop.environment();
    environment.insert("QT_PLUGIN_PATH", programs.filePath("../probe"));
    environment.insert("QT_QPA_GENERIC_PLUGINS", "probe");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    environment.insert("QT_MESSAGE_PATTERN", logPattern);
    m_process.setProcessEnvironment(environment);
    m_process.setWorkingDirectory(QDir::homePath());
    m_process.start(programs.filePath("drovik"), {});
    seeKeyboard(true);
}

RunningProgram::~RunningProgram()
{
    for (const qint64 process : m_desktop.otherProcesses())
        ::kill(static_cast<pid_t>(process), SIGKILL);
    m_process.waitForFinished();

    const QByteArray log = m_process.readAllStandardError();
    std::cerr << log.toStdString();
    for (const QByteArray& line : log.split('\n')) {
        EXPECT_FALSE(isQmlWarning(line)) << line.toStdString();
        EXPECT_FALSE(isAboutEngineSetUp(line)) << line.toStdString();
    }
}

void RunningProgram::seeKeyboard(bool inWindow)
{
    waitUntil(inWindow ? "a window with the keyboard" : "no window with the keyboard", {},
              [&](const QJsonObject& answer) { return answer["activeWindow"].isString() == inWindow; });
}

void RunningProgram::see(const Path& path)
{
    waitUntil("to see", path, [](const QJsonObject& answer) { return answer.contains("item"); });
}

void RunningProgram::seeNo(const Path& path)
{
    waitUntil("to see no", path, [](const QJsonObject& answer) { return !answer.contains("item"); });
}

QString RunningProgram::text(const Path& path)
{
    return reach(path)["text"].toString();
}

void RunningProgram::click(const Path& path)
{
    clickButton(path, "1");
}

void RunningProgram::rightClick(const Path& path)
{
    clickButton(path, "3");
}

void RunningProgram::dropFiles(const Path& path, const QStringList& files)
{
    reach(path);
    ask({{"path", QJsonArray::fromStringList(path)}, {"drop", QJsonArray::fromStringList(files)}});
}

void RunningProgram::press(const QString& keys)
{
    deliver({"key", keys}, 1);
}

void RunningProgram::type(const QString& text)
{
    deliver(typing(text), text.size());
}

void RunningProgram::fill(const Path& field, const QString& text)
{
    click(field);
    press("ctrl+a");
    type(text);
}

void RunningProgram::answerDialog(const QString& title, const QString& path)
{
    waitUntil("the dialog " + title, {}, [&](const QJsonObject& answer) { return answer["activeWindow"] == title; });
    press("ctrl+a");
    type(path);
    // The dialog is gone before the key is released.
    m_desktop.send({"key", "Return"});
    waitUntil("the keyboard back from the dialog", {}, [&](const QJsonObject& answer) {
        return answer["activeWindow"].isString() && answer["activeWindow"] != title;
    });
}

void RunningProgram::quitWith(const QString& keys)
{
    m_desktop.send({"key", keys});
    expectCleanExit();
}

void RunningProgram::fillAndQuit(const Path& field, const QString& text)
{
    click(field);
    press("ctrl+a");
    m_desktop.send(typing(text) + QStringList{"key", "ctrl+q"});
    expectCleanExit();
}

void RunningProgram::quitWithSignal(int signal)
{
    ::kill(static_cast<pid_t>(m_process.processId()), signal);
    expectCleanExit();
}

void RunningProgram::expectEnd()
{
    if (!eventually([&] { return m_process.state() == QProcess::NotRunning; }, patience))
        throw Error("The program did not quit");
    EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_process.exitCode(), 0);
}

QJsonObject RunningProgram::ask(const QJsonObject& question)
{
    m_process.write(json::serialize(question) + '\n');
    std::ignore
        = eventually([&] { return m_process.canReadLine() || m_process.state() == QProcess::NotRunning; }, patience);
    if (!m_process.canReadLine()) {
        const QString fault = m_process.state() == QProcess::NotRunning ? "has ended" : "hangs";
        throw Error("The program " + fault + ". Its log:\n" + m_process.readAllStandardError());
    }
    return json::parse(m_process.readLine()).value().toObject();
}

QJsonObject RunningProgram::waitUntil(const QString& expectation, const Path& path,
                                      const std::function<bool(const QJsonObject&)>& accepts)
{
    QJsonObject answer;
    const auto isAccepted = [&] {
        answer = ask({{"path", QJsonArray::fromStringList(path)}});
        return accepts(answer);
    };
    if (!eventually(isAccepted, patience))
        throw Error("Expected " + expectation + u' ' + path.join(" > ") + ", but found " + json::serialize(answer));
    return answer;
}

QJsonObject RunningProgram::reach(const Path& path)
{
    see(path);
    // What never rests, such as a pulsing dot, must not hold the test up for long. The item itself always has to.
    const QDeadlineTimer restless(3s);
    QJsonObject lastChange;
    const auto isAtRest = [&](const QJsonObject& answer) {
        if (answer["item"] != lastChange.value("item")
            || (answer["look"] != lastChange.value("look") && !restless.hasExpired()))
            lastChange = answer;
        return answer["item"]["enabled"].toBool() && answer["frames"].toInt() >= lastChange.value("frames").toInt() + 3;
    };
    return waitUntil("to reach", path, isAtRest).value("item").toObject();
}

void RunningProgram::clickButton(const Path& path, const QString& button)
{
    const QJsonObject item = reach(path);
    deliver({"mousemove", QString::number(item["x"].toInt()), QString::number(item["y"].toInt()), "click", button}, 1);
}

void RunningProgram::deliver(const QStringList& commands, qsizetype count)
{
    const qsizetype expected = ask({}).value("inputs").toInt() + count;
    m_desktop.send(commands);
    waitUntil("the arrival of " + commands.join(u' '), {},
              [&](const QJsonObject& answer) { return answer["inputs"].toInt() >= expected; });
}

void RunningProgram::expectCleanExit()
{
    expectEnd();
    EXPECT_TRUE(eventually([&] { return m_desktop.otherProcesses().isEmpty(); }))
        << "Left behind: " << testing::PrintToString(m_desktop.otherProcesses());
}
