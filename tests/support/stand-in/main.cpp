// Plays an AI command-line tool for the tests; README.md describes its script.

#include "Script.h"
#include "Voice.h"

#include <csignal>
#include <unistd.h>

namespace {

QString standardInput()
{
    QFile input;
    // Blocks until the other end closes the stream.
    return input.open(stdin, QIODevice::ReadOnly) ? QString::fromUtf8(input.readAll()) : QString();
}

/// The file's name is the time, so that calls sort in the order they began.
void record(const QDir& home, const QJsonObject& call)
{
    home.mkdir("calls");
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    // Padding to 20 digits makes the order of names that of numbers; without it, 100 would sort
    // before 95.
    QSaveFile file(home.filePath(QString("calls/%1.json").arg(now, 20, 10, QChar('0'))));
    if (file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(call).toJson()) > 0)
        file.commit();
}

pid_t startEndlessChild()
{
    const pid_t child = ::fork();
    // The child stays in this loop, as `pause` returns after a handled signal. Only the parent
    // gets past it.
    while (child == 0)
        ::pause();
    return child;
}

QString textOf(const QJsonValue& reply)
{
    // A structured reply becomes compact JSON text, since the events carry it as a string. A
    // missing reply gives an empty one.
    if (reply.isObject() || reply.isArray())
        return QString::fromUtf8(QJsonDocument::fromVariant(reply.toVariant()).toJson(QJsonDocument::Compact));
    return reply.toString();
}

void lookAround(Voice& voice, const QJsonObject& rule)
{
    if (rule.contains("says"))
        voice.say(rule["says"].toString());
    // One search comes before the reads, even when the list is empty.
    if (rule.contains("reads"))
        voice.search();
    for (const QJsonValue path : rule["reads"].toArray()) {
        voice.read(path.toString());
        QThread::msleep(rule["pause"].toInt());
    }
}

void play(Voice& voice, const QJsonObject& rule, const QString& session, const QDir& home)
{
    // Lines that are no events, among them valid JSON that is no object, which a reader has to
    // pass over.
    writeAwkwardly("Loaded cached credentials.\n\n[1, 2]\n");
    if (!rule["noSession"].toBool())
        voice.open(session);
    lookAround(voice, rule);

    // Polls for the file that `StandInTool::release` writes. The wait also ends when the folder is
    // gone, so a call doesn't outlast the test that removed it.
    while (rule.contains("waitsFor") && !home.exists("released-" + rule["waitsFor"].toString()) && home.exists())
        QThread::msleep(10);
    if (rule["crashes"].toBool())
        std::raise(SIGKILL);

    const QString reply = textOf(rule["reply"]);
    if (!reply.isEmpty())
        voice.say(reply);
    voice.close(reply, rule.contains("error") ? std::optional(rule["error"].toString()) : std::nullopt);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    // Taken from `argv[0]` as it stands, without following the link: the link's name says which
    // tool to play, and its folder holds the script and the records.
    const QFileInfo link(QFile::decodeName(argv[0]));
    const QDir home = link.absoluteDir();
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const std::unique_ptr<Voice> voice = Voice::of(link.fileName(), arguments);
    // Answered before the script is looked at, and not recorded as a call.
    if (arguments.isEmpty() || arguments.first() == "--version") {
        writeAwkwardly(voice->version().toUtf8() + '\n');
        return 0;
    }

    const QString prompt = voice->prompt() ? *voice->prompt() : standardInput();
    // When no rule answers, the empty rule still plays: the stream opens, closes without an error,
    // and the status is 0.
    const QJsonObject rule = ruleFor(home, prompt);
    // Precedes the fork, as a child inherits ignored signals, and precedes the record, so a test
    // that sees the call can rely on it.
    if (rule["ignoresTerm"].toBool())
        std::signal(SIGTERM, SIG_IGN);
    QJsonArray processes{::getpid()};
    if (rule["startsChild"].toBool())
        processes.append(startEndlessChild());

    const QString session = QString("session-%1").arg(::getpid());
    record(home,
           {{"tool", link.fileName()},
            {"arguments", QJsonArray::fromStringList(arguments)},
            {"prompt", prompt},
            {"folder", QDir::currentPath()},
            {"searchPath", qEnvironmentVariable("PATH")},
            {"session", session},
            {"processes", processes}});

    // Raw output replaces the whole performance, including its waits and the crash; the status
    // still applies.
    if (rule.contains("raw"))
        writeAwkwardly(rule["raw"].toString().toUtf8());
    else
        play(*voice, rule, session, home);
    return rule["status"].toInt();
}
