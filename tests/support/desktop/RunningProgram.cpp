/*
 * Starts the program on a test's desktop, acts on it through xdotool, and learns the effect from a
 * probe inside it that answers one line of JSON per question. Steps on an item go through reach(),
 * which waits until the item is at rest, and then deliver(), which waits until the input has
 * arrived. Started directly, the program is m_process, and its standard streams carry questions,
 * answers and log. Started from a terminal, m_process is the shell, m_program is the program's
 * process number, and two socket pairs take the place of those streams.
 */
#include "support/desktop/RunningProgram.h"

#include "Support/Files.h"
#include "support/QmlWarnings.h"
#include "support/WebProcesses.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr auto patience = 2min;

/// Marks warnings and worse, and puts their category and file in front of the message.
constexpr auto logPattern = "%{if-warning}!%{endif}%{if-critical}!%{endif}\t%{category}\t%{file}\t%{message}";

// Reads a line in the form of logPattern: `!`, category, file and message with tabs between them.
// An informational line has an empty first field, and a line with fewer than four fields is no
// warning of its own.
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

// `--args 1` makes xdotool take just one argument as text, so that another command can follow in
// the same call, as in fillAndQuit().
QStringList typing(const QString& text)
{
    return {"type", "--args", "1", text};
}

} // namespace

RunningProgram::RunningProgram(const Desktop& desktop, Launch launch)
    : m_desktop(desktop)
{
    const QDir programs(QCoreApplication::applicationDirPath());
    QProcessEnvironment environment = desktop.environment();
    environment.insert("QT_PLUGIN_PATH", programs.filePath("../probe"));
    environment.insert("QT_QPA_GENERIC_PLUGINS", "probe");
    // Keeps the log on standard error, apart from the probe's answers on standard output.
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    environment.insert("QT_MESSAGE_PATTERN", logPattern);
    m_process.setProcessEnvironment(environment);
    m_process.setWorkingDirectory(QDir::homePath());
    if (launch == Launch::direct)
        m_process.start(programs.filePath("drovik"), {});
    else
        startFromTerminal(programs.filePath("drovik"), launch == Launch::fromTerminalUnderNohup);
    seeKeyboard(true);
}

RunningProgram::~RunningProgram()
{
    // This includes the program itself, its shell and its helpers, so none of them outlives the
    // test.
    for (const qint64 process : m_desktop.otherProcesses())
        ::kill(static_cast<pid_t>(process), SIGKILL);
    m_process.waitForFinished();
    // The notifier watches the terminal's descriptor, so it has to go before that is closed.
    delete std::exchange(m_screen, nullptr);
    if (m_terminal >= 0)
        ::close(m_terminal);
    // With its shell gone, the program is a child of this process, and stays a zombie until it is
    // collected here. If m_status is set, hasEnded() has done that already.
    if (m_program != 0 && !m_status) {
        siginfo_t ending{};
        ::waitid(P_PID, id_t(m_program), &ending, WEXITED);
    }

    // Read only now that the program has ended, so that its last messages are checked too.
    const QByteArray log = this->log();
    std::cerr << log.toStdString();
    for (const QByteArray& line : log.split('\n')) {
        EXPECT_FALSE(isQmlWarning(line)) << line.toStdString();
        EXPECT_FALSE(isAboutEngineSetUp(line)) << line.toStdString();
    }
}

void RunningProgram::seeKeyboard(bool inWindow)
{
    // The probe sends null as the active window when none has the focus, so only a string counts
    // as one.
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
    // Waits until the item is at rest, since the drop goes to wherever its middle is when the
    // question arrives.
    reach(path);
    ask({{"path", QJsonArray::fromStringList(path)}, {"drop", QJsonArray::fromStringList(files)}});
}

void RunningProgram::press(const QString& keys)
{
    deliver({"key", keys}, 1);
}

void RunningProgram::type(const QString& text)
{
    // One key release is expected per character. For `Ab` that is two, because the probe does not
    // count the release of Shift.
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
    // For a moment no window may have the focus. That null is not accepted either, so the next
    // step finds a window that takes its keys.
    waitUntil("the keyboard back from the dialog", {}, [&](const QJsonObject& answer) {
        return answer["activeWindow"].isString() && answer["activeWindow"] != title;
    });
}

void RunningProgram::quitWith(const QString& keys)
{
    // Not through deliver(), because the program may end before it can answer how many inputs it
    // has had.
    m_desktop.send({"key", keys});
    expectCleanExit();
}

void RunningProgram::fillAndQuit(const Path& field, const QString& text)
{
    click(field);
    press("ctrl+a");
    // One xdotool call types the text and quits, so that no question to the probe gives the
    // program time in between.
    m_desktop.send(typing(text) + QStringList{"key", "ctrl+q"});
    expectCleanExit();
}

void RunningProgram::quitWithSignal(int signal)
{
    sendSignal(signal);
    expectCleanExit();
}

void RunningProgram::sendSignal(int signal)
{
    // In a terminal, m_process is the shell, and the signal is meant for the program.
    const qint64 program = m_program != 0 ? m_program : m_process.processId();
    ::kill(static_cast<pid_t>(program), signal);
    // Until it is no longer pending, whether a handler took it or it ended the program: a second signal of the same
    // number that came before would be merged with it.
    const auto isPending = [&] {
        // Once the process has been collected this file is gone, and the empty text counts as not
        // pending.
        const QByteArray status = files::read(QString("/proc/%1/status").arg(program)).value_or("");
        for (const QByteArray& line : status.split('\n')) {
            if (line.startsWith("ShdPnd:") || line.startsWith("SigPnd:")) {
                // The seven characters of the label are skipped. The rest is a hexadecimal mask in
                // which signal n has bit n - 1: signal 15 shows as 4000, and shifting that right
                // by 14 leaves 1.
                if ((line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1)
                    return true;
            }
        }
        return false;
    };
    if (!eventually([&] { return !isPending(); }))
        throw Error("The program does not take its signal");
}

void RunningProgram::expectEnd()
{
    if (!eventually([&] { return hasEnded(); }, patience))
        throw Error("The program did not quit");
    if (m_program != 0) {
        EXPECT_EQ(m_status, 0) << "A status of -1 means that a signal ended it";
        return;
    }
    EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_process.exitCode(), 0);
}

void RunningProgram::expectExit(int status)
{
    if (!eventually([&] { return hasEnded(); }, patience))
        throw Error("The program did not end");
    EXPECT_EQ(m_program != 0 ? m_status.value_or(-1) : m_process.exitCode(), status);
}

void RunningProgram::expectKilled()
{
    if (!eventually([&] { return hasEnded(); }, patience))
        throw Error("The program was not ended");
    if (m_program != 0)
        EXPECT_EQ(m_status, -1);
    else
        EXPECT_EQ(m_process.exitStatus(), QProcess::CrashExit);
}

void RunningProgram::hangUp()
{
    // Closing this end hangs up the shell's terminal. The member becomes -1 so that the destructor
    // does not close the same number again.
    delete std::exchange(m_screen, nullptr);
    ::close(std::exchange(m_terminal, -1));
    // The shell's end also hands the program over to this process, which hasEnded() needs to learn
    // its status.
    if (!m_process.waitForFinished(int(std::chrono::milliseconds(patience).count())))
        throw Error("The shell outlived its terminal");
}

QJsonObject RunningProgram::ask(const QJsonObject& question)
{
    QIODevice& channel = this->channel();
    channel.write(json::serialize(question) + '\n');
    // The result is ignored because the lines below tell an answer, an end and a hang apart. An
    // answer that came just before the program ended still counts.
    std::ignore = eventually([&] { return channel.canReadLine() || hasEnded(); }, patience);
    if (!channel.canReadLine()) {
        const QString fault = hasEnded() ? "has ended" : "hangs";
        throw Error("The program " + fault + ". Its log:\n" + log());
    }
    return json::parse(channel.readLine()).value().toObject();
}

QJsonObject RunningProgram::waitUntil(const QString& expectation, const Path& path,
                                      const std::function<bool(const QJsonObject&)>& accepts)
{
    QJsonObject answer;
    // Each try is a new question, and each question makes the probe ask the windows for another
    // frame. That is what moves the frame count on while reach() waits.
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
    // Accepts an enabled item once three frames have passed without a change. The first answer
    // differs from the empty lastChange and so starts the count: a change last seen at frame 10 is
    // accepted from frame 13 on. After three seconds changes of the look no longer restart the
    // count, but changes of the item still do.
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
    // The count is taken before the input is sent, so that nothing is missed. With 4 inputs so far
    // and three letters to type, this waits for 7.
    const qsizetype expected = ask({}).value("inputs").toInt() + count;
    m_desktop.send(commands);
    waitUntil("the arrival of " + commands.join(u' '), {},
              [&](const QJsonObject& answer) { return answer["inputs"].toInt() >= expected; });
}

void RunningProgram::expectCleanExit()
{
    expectEnd();
    // Helper processes can take a moment longer than the program, so they are given time to end.
    EXPECT_TRUE(eventually([&] { return m_desktop.otherProcesses().isEmpty(); }))
        << "Left behind: " << testing::PrintToString(m_desktop.otherProcesses());
}

void RunningProgram::startFromTerminal(const QString& program, bool underNohup)
{
    int terminal = -1;
    int shellsTerminal = -1;
    // Of both pairs, end 0 stays with the test and end 1 goes to the program.
    int questions[2];
    int log[2];
    if (::openpty(&terminal, &shellsTerminal, nullptr, nullptr, nullptr) != 0
        || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, questions) != 0
        || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, log) != 0)
        throw Error("No terminal to start the program from");
    // Without this flag, other children of the test would inherit the terminal and could keep it
    // open after hangUp(). The copies that dup2 makes below do not have the flag, so the shell
    // keeps those.
    for (const int end : {terminal, shellsTerminal})
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
    m_terminal = terminal;

    // The shell leads a session of its own, whose terminal that is; it keeps the probe's sockets for the program.
    m_process.setChildProcessModifier([=] {
        ::setsid();
        ::ioctl(shellsTerminal, TIOCSCTTY, 0);
        ::dup2(questions[1], 3);
        ::dup2(log[1], 4);
        for (int standard = 0; standard < 3; ++standard)
            ::dup2(shellsTerminal, standard);
    });
    m_process.start("bash", {"--norc", "--noprofile", "-i"});
    ::close(shellsTerminal);
    ::close(questions[1]);
    ::close(log[1]);
    m_questions = std::make_unique<QLocalSocket>();
    m_questions->setSocketDescriptor(questions[0]);
    m_logSocket = std::make_unique<QLocalSocket>();
    m_logSocket->setSocketDescriptor(log[0]);
    QObject::connect(m_logSocket.get(), &QLocalSocket::readyRead, [this] { m_log += m_logSocket->readAll(); });
    // What the shell writes to its terminal is read and dropped, so that it never waits for room.
    m_screen = new QSocketNotifier(terminal, QSocketNotifier::Read, m_questions.get());
    QObject::connect(m_screen, &QSocketNotifier::activated, [this, terminal] {
        char bytes[4096];
        if (::read(terminal, bytes, sizeof bytes) <= 0)
            m_screen->setEnabled(false);
    });

    // Socket 3 becomes the program's standard input and output, and socket 4 its standard error.
    // The two numbers are closed last, after they have been copied.
    const QByteArray line
        = QByteArray(underNohup ? "nohup " : "") + "'" + QFile::encodeName(program) + "' <&3 >&3 2>&4 3>&- 4>&-\n";
    if (::write(terminal, line.constData(), size_t(line.size())) != line.size())
        throw Error("The shell's terminal took no command");
    // The kernel's link names the resolved executable, so both sides are compared without symbolic
    // links. A process that is still bash or nohup does not match, and the search goes on until it
    // has become the program.
    const QString started = QFileInfo(program).canonicalFilePath();
    const auto isProgram = [&](qint64 process) {
        return QFileInfo(QString("/proc/%1/exe").arg(process)).canonicalFilePath() == started;
    };
    if (!eventually([&] {
            const QList<qint64> processes = descendantsOf(m_process.processId());
            const auto found = std::ranges::find_if(processes, isProgram);
            m_program = found == processes.end() ? 0 : *found;
            return m_program != 0;
        }))
        throw Error("The shell did not start the program");
}

bool RunningProgram::hasEnded()
{
    if (m_program == 0)
        return m_process.state() == QProcess::NotRunning;
    if (m_status)
        return true;
    // Once its shell has ended, the program is this process's to collect.
    siginfo_t ending{};
    // The call fails while the program is still the shell's child, and leaves si_pid at 0 while it
    // is running. So the end of a program from a terminal is noticed here only after its shell has
    // ended.
    if (::waitid(P_PID, id_t(m_program), &ending, WEXITED | WNOHANG) != 0 || ending.si_pid == 0)
        return false;
    // For an exit si_status is the exit code, otherwise a signal's number. An exit with 3 gives 3,
    // and a death by SIGKILL gives -1.
    m_status = ending.si_code == CLD_EXITED ? ending.si_status : -1;
    return true;
}

QIODevice& RunningProgram::channel()
{
    return m_questions ? static_cast<QIODevice&>(*m_questions) : m_process;
}

QByteArray RunningProgram::log()
{
    // Either way the text is handed out once, and a later call gets only what has come since.
    if (!m_logSocket)
        return m_process.readAllStandardError();
    m_log += m_logSocket->readAll();
    return std::exchange(m_log, {});
}
