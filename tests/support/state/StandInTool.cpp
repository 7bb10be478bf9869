#include "support/state/StandInTool.h"

#include "Support/Files.h"
#include "Support/JsonDecoding.h"

namespace {

QDir sample()
{
    // Relative to the current folder, so the tests have to be started from the one that contains
    // `tests`.
    return QFileInfo("tests/support/stand-in/sample").canonicalFilePath();
}

bool isRunning(int process)
{
    // A process that has ended stays listed, as a zombie, until its parent has collected it.
    const QByteArray status = files::read(QString("/proc/%1/stat").arg(process)).value_or("");
    // The state follows the name in parentheses, as in `71 (codex) Z 70`. An empty status means
    // that the process is no longer listed.
    return !status.isEmpty() && !status.contains(") Z ");
}

} // namespace

StandInTool::StandInTool(const QList<AITool>& tools)
    : m_home(qEnvironmentVariable("DROVIK_AI_TOOLS_PATH"))
{
    if (!m_home.isAbsolute())
        qFatal("The tests’ main() names the folder of the stand-in tool");
    files::makeFolder(m_home.path());
    for (const AITool tool : tools)
        install(tool);
}

StandInTool::~StandInTool()
{
    // Also ends the wait of calls that were never released, since they check that the folder
    // exists.
    m_home.removeRecursively();
}

void StandInTool::install(AITool tool)
{
    // The link's name tells the program which tool to play.
    QFile::link(QCoreApplication::applicationDirPath() + "/stand-in-tool", *detected(tool).path);
}

void StandInTool::uninstall(AITool tool)
{
    QFile::remove(*detected(tool).path);
}

DetectedTool StandInTool::detected(AITool tool) const
{
    // Only puts the path together; the tool need not be installed.
    return {.tool = tool, .path = m_home.filePath(rawValue(tool))};
}

void StandInTool::script(const QJsonValue& rules)
{
    // The marks name rules by index, so those of the old script would wrongly spend `once` rules
    // of the new one. Records and release marks stay.
    for (const QString& mark : m_home.entryList({"used-*"}))
        m_home.rmdir(mark);
    files::write(m_home.filePath("script.json"), json::serialize(rules));
}

void StandInTool::playSample(const QJsonValue& overrides)
{
    // Inclusions are looked up beside `script.json`, which is written to this folder and not to
    // the sample's, so the drawings must be reachable from here.
    QFile::link(sample().filePath("drawings"), m_home.filePath("drawings"));
    // Overrides go first because the first matching rule answers.
    QJsonArray rules = overrides.toArray();
    for (QJsonObject rule : json::decodeText<QList<QJsonObject>>(*files::read(sample().filePath("script.json")))) {
        // The pauses are for people who watch.
        rule.remove("pause");
        rules.append(rule);
    }
    script(rules);
}

QString StandInTool::sampleFolder()
{
    return sample().filePath("Sprout");
}

void StandInTool::release(const QString& name)
{
    // The file's existence is the signal, and it stays, so later calls that wait for the same name
    // go straight on.
    files::write(m_home.filePath("released-" + name), "");
}

QList<StandInTool::Call> StandInTool::calls(const QString& text) const
{
    QList<Call> calls;
    // Sorting by name gives the order of the calls, as the names are times padded to one length.
    for (const QFileInfo& file : QDir(m_home.filePath("calls")).entryInfoList({"*.json"}, QDir::Files, QDir::Name)) {
        const QJsonValue record = json::decodeText<QJsonValue>(*files::read(file.filePath()));
        const Call call{.tool = *aiTool(record["tool"].toString()),
                        .arguments = *json::strings(record["arguments"]),
                        .prompt = record["prompt"].toString(),
                        .folder = record["folder"].toString(),
                        .searchPath = record["searchPath"].toString(),
                        .session = record["session"].toString(),
                        .processes = json::decode<QList<int>>(record["processes"])};
        // The empty default is contained in any prompt, so it selects all calls.
        if (call.prompt.contains(text))
            calls.append(call);
    }
    return calls;
}

int StandInTool::running() const
{
    int count = 0;
    // Counts processes and not calls: a call that started a child can add two.
    for (const Call& call : calls())
        count += static_cast<int>(std::ranges::count_if(call.processes, isRunning));
    return count;
}
