/*
 * Keeps one browser process for the whole run and talks to it in lines of JSON: a job goes to its
 * standard input, an answer comes back on its standard output. Whoever expects an answer leaves a
 * completion in m_waiting, which the output handler resolves and the exit handler rejects. There
 * is a single such slot, so one draw must be awaited before the next begins.
 */
#include "Peer.h"

#include "Priorities.h"
#include "Support/Async.h"
#include "Support/Json.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <iostream>

using namespace std::chrono_literals;

namespace {

std::unique_ptr<Peer> peer;
QString notStarted;
bool tried = false;

/// Node.js and Playwright say what went wrong in the last lines of their errors.
Error quitting(const QByteArray& errors, int code)
{
    const QStringList lines = QString::fromUtf8(errors).split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return Error(QString("The peer quit with exit code %1.").arg(code));
    constexpr qsizetype lastLines = 3;
    // With 10 lines the last three start at index 7; with two, the bound of 0 keeps both.
    return Error("The peer quit: "
                 + lines.mid(std::max(lines.size() - lastLines, qsizetype(0))).join(u' ').simplified());
}

} // namespace

QCoro::Task<Peer*> Peer::shared()
{
    // Only the first call starts the peer. Later ones get what is there, which is null after a
    // failed start, as that is not tried again.
    if (std::exchange(tried, true))
        co_return peer.get();

    const QString browser = QStandardPaths::findExecutable("chromium");
    const QString node = QStandardPaths::findExecutable("node");
    if (browser.isEmpty() || node.isEmpty()) {
        notStarted = "Debian's chromium or Node.js is not installed: scripts/setup --bench installs them";
        co_return nullptr;
    }

    std::unique_ptr<Peer> started(new Peer);
    static const QTemporaryDir outputs;
    started->m_output = outputs.filePath("peer.png");
    QProcess& process = started->m_process;
    QObject::connect(&process, &QProcess::readyReadStandardError, &process, [self = started.get()] {
        const QByteArray errors = self->m_process.readAllStandardError();
        std::cerr << errors.toStdString();
        constexpr qsizetype enoughToSayWhy = 4096;
        self->m_errors = (self->m_errors + errors).right(enoughToSayWhy);
    });
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process, [self = started.get()] {
        // One signal may bring several lines or part of one; an unfinished line stays buffered
        // until its end arrives.
        while (self->m_process.canReadLine()) {
            const std::optional<QJsonValue> answer = json::parse(self->m_process.readLine());
            // The slot is emptied before the answer is handed over, so a wait that the resumed
            // caller begins is not wiped out.
            if (self->m_waiting && answer)
                std::exchange(self->m_waiting, std::nullopt)->resolve(answer->toObject());
        }
    });
    QObject::connect(&process, &QProcess::finished, &process, [self = started.get()](int code) {
        if (self->m_waiting)
            std::exchange(self->m_waiting, std::nullopt)
                ->reject(std::make_exception_ptr(quitting(self->m_errors, code)));
    });
    process.start(node, {DROVIK_BENCH_PEER, browser});
    // The process id is 0 when the start failed, and then there is nothing to tell the watch.
    if (priorities::Watch* const watch = priorities::current(); watch && process.processId() > 0)
        watch->setPeer(pid_t(process.processId()));
    try {
        const QJsonObject ready = co_await withTimeout(started->nextAnswer(), 60s, "The peer's browser did not start.");
        if (ready.contains("error"))
            throw Error("The peer did not start: " + ready["error"].toString());
    } catch (const std::exception& error) {
        notStarted = error.what();
        co_return nullptr;
    }
    // The handlers hold the raw pointer, which stays valid because the move changes the owner and
    // not the object.
    peer = std::move(started);
    co_return peer.get();
}

QString Peer::reason()
{
    return notStarted;
}

Peer::~Peer()
{
    // The handlers are cut off first, so an exit during the wait below does not reach them.
    m_process.disconnect();
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
}

QCoro::Task<double> Peer::draw(QString screenshotFile, QString title, QJsonArray stickers)
{
    const QJsonObject job{
        {"screenshot", screenshotFile}, {"title", title}, {"output", m_output}, {"stickers", stickers}};
    m_process.write(json::serialize(job) + '\n');
    co_return (co_await nextAnswer())["ms"].toDouble();
}

QCoro::Task<QJsonObject> Peer::nextAnswer()
{
    const Completion<QJsonObject> answer;
    m_waiting = answer;
    co_return co_await answer.wait();
}

void Peer::stop()
{
    peer.reset();
}
