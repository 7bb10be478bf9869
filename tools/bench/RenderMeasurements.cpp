#include "Floor.h"
#include "Local/Render/MemoryGuard.h"
#include "Measurements.h"
#include "Memory.h"
#include "Peer.h"
#include "Report.h"
#include "Support/Async.h"
#include "Support/Files.h"
#include "Timing.h"
#include "Workbench.h"

#include <span>

namespace {

struct Stage {
    const char* name;
    double RenderStages::* time;
};

constexpr Stage stages[] = {
    {"script", &RenderStages::script},
    {"waiting for a web view and threads", &RenderStages::queue},
    {"load", &RenderStages::load},
    {"flattening", &RenderStages::flatten},
    {"waiting for the frame", &RenderStages::frame},
    {"capture", &RenderStages::capture},
    {"PNG", &RenderStages::png},
    {"thumbnail", &RenderStages::thumbnail},
    {"writing", &RenderStages::write},
};

Work request(Workbench& bench, const QString& address)
{
    return [&bench, address] { return bench.get(address); };
}

QCoro::Task<> compare(Report& report, QString name, Work work, Measured floor, double limit)
{
    const QList<double> times = co_await medianTimesOf({timed(work), floor});
    report.addInFloors(name, times[0], times[1], limit);
}

QString freshPage(const Workbench::Set& set, int page = 0)
{
    return set.address("/composite", "&fresh=1&page=p" + QString::number(page));
}

QCoro::Task<> renderRepeatedly(Workbench& bench, QString address, int times)
{
    for (int i = 0; i < times; ++i)
        co_await bench.get(address);
}

/// Renders `count` pages, as many at a time as the set has.
QCoro::Task<> renderSideBySide(Workbench& bench, Workbench::Set set, int count)
{
    const int pages = int(set.texts.size());
    std::vector<QCoro::Task<>> lanes;
    for (int page = 0; page < pages; ++page)
        lanes.push_back(renderRepeatedly(bench, freshPage(set, page), count / pages));
    for (QCoro::Task<>& lane : lanes)
        co_await lane;
}

/// Where the peer reads the set's screenshot from.
QString screenshotFile(const Workbench& bench, const Workbench::Set& set)
{
    const QString path = bench.folder() + "/screenshot-" + set.id + ".png";
    files::write(path, set.screenshot);
    return path;
}

/// The set's stickers as the peer draws them, each from a file of its own.
QJsonArray stickersForPeer(const Workbench& bench, const Workbench::Set& set)
{
    QJsonArray stickers;
    for (const Workbench::Sticker& sticker : set.stickers) {
        const QString path = QString("%1/sticker-%2-%3.png").arg(bench.folder(), set.id).arg(stickers.size());
        files::write(path, sticker.png);
        stickers.append(QJsonObject{{"file", path},
                                    {"x", sticker.x},
                                    {"y", sticker.y},
                                    {"width", sticker.width},
                                    {"rotate", sticker.rotate},
                                    {"opacity", sticker.opacity}});
    }
    return stickers;
}

QCoro::Task<std::optional<double>> medianTimeOfPeer(const Workbench& bench, Workbench::Set set)
{
    Peer* const peer = co_await Peer::shared();
    if (!peer)
        co_return std::nullopt;
    const QString file = screenshotFile(bench, set);
    QList<double> times;
    for (int run = 0; run <= countedRuns; ++run)
        times.append(co_await peer->draw(file, "Plan your whole week, take " + QString::number(run)));
    co_return medianOfRuns(times);
}

/// A page whose title changes before each run, and what its runs took.
struct TitleEdits {
    Colours colours;
    Workbench::Set set;
    /// The honest floor for its screenshot, and the files that the peer draws.
    Measured floor;
    QString file;
    QJsonArray stickers;
    /// The most honest floors that its page may take.
    double floorLimit = 1.3;
    /// A number of its layers that changes a little before each run too, and by how much: so that no picture of them
    /// as they lie was made before. Turned, their pictures before their transforms stand in; moved, not even those.
    QString changesLayers;
    double changesBy = 0;

    QList<double> pages;
    QList<double> floors;
    QList<double> peers;
    QList<RenderStages> traces;
};

QCoro::Task<TitleEdits> titleEditsOf(Workbench& bench, Screenshot kind, Colours colours,
                                     Workbench::Look look = Workbench::Look::plain)
{
    TitleEdits edits{.colours = colours, .set = co_await bench.addSet(1, 1, look, kind, colours)};
    edits.floor = co_await floorOf(bench, edits.set);
    edits.file = screenshotFile(bench, edits.set);
    edits.stickers = stickersForPeer(bench, edits.set);
    co_return edits;
}

/// Its figures against the peer and the floor, and then its stages. Gives the page's median time.
double reportOn(Report& report, const TitleEdits& edits, const QString& name, double peerLimit)
{
    const QString work = "uncached page after a title edit, " + name + nameOf(edits.colours);
    const double page = medianOfRuns(edits.pages);
    if (!edits.peers.isEmpty())
        report.addInPeers(work, page, medianOfRuns(edits.peers), peerLimit);
    else
        report.skip(work + " vs peer", Peer::reason());
    report.addInFloors("the same, in honest floors", page, medianOfRuns(edits.floors), edits.floorLimit);
    report.note("size of the screenshot", edits.set.screenshot.size() / 1e3, "KB");

    QList<double> others;
    for (qsizetype run = 0; run < edits.pages.size(); ++run) {
        double other = edits.pages[run];
        for (const Stage& stage : stages)
            other -= edits.traces[run].*stage.time;
        others.append(other);
    }
    for (const Stage& stage : stages) {
        QList<double> times;
        for (const RenderStages& trace : edits.traces)
            times.append(trace.*stage.time);
        report.note("stage: " + QString(stage.name), medianOfRuns(times), "ms");
    }
    report.note("stage: the rest (routes, cache, threads)", medianOfRuns(others), "ms");
    QList<double> bands;
    for (const RenderStages& trace : edits.traces)
        bands.append(trace.bands);
    report.note("web views that drew a band of the page", medianOfRuns(bands), "");
    return page;
}

/// Drovik's page after each title edit, the honest floor and the peer of each row, all in turns, so that a busy spell
/// of the machine slows them alike.
QCoro::Task<> editTitles(Workbench& bench, std::span<TitleEdits> rows)
{
    Peer* const peer = co_await Peer::shared();
    for (int run = 0; run <= countedRuns; ++run) {
        const QString title = "Plan your whole week, take " + QString::number(run);
        // Each goes first in turn: whatever the one before leaves behind (the peer's drawing above all, which is
        // slower for the tagged screenshot) slows the next one, and so all alike.
        for (std::size_t turn = 0; turn < rows.size(); ++turn) {
            TitleEdits& edits = rows[(run + turn) % rows.size()];
            edits.set = co_await bench.withTitle(edits.set, "p0", title);
            if (!edits.changesLayers.isEmpty())
                edits.set = co_await bench.withLayersChanged(edits.set, "p0", edits.changesLayers, edits.changesBy);
            RenderStages trace;
            const QString address = edits.set.address("/composite", "&page=p0");
            // NOLINTNEXTLINE(cppcoreguidelines-avoid-capturing-lambda-coroutines): timeOf keeps it until it has ended.
            edits.pages.append(co_await timeOf([&]() -> QCoro::Task<> { trace = co_await bench.render(address); }));
            edits.traces.append(trace);
            edits.floors.append(co_await edits.floor());
            if (peer)
                edits.peers.append(co_await peer->draw(edits.file, title, edits.stickers));
        }
    }
}

/// The page after a title edit with the screenshot untagged and tagged; then how the two pages compare.
QCoro::Task<> compareUncached(Report& report, Workbench& bench, Screenshot kind, QString name, double peerLimit)
{
    std::array<TitleEdits, 2> rows{co_await titleEditsOf(bench, kind, Colours::untagged),
                                   co_await titleEditsOf(bench, kind, Colours::displayP3)};
    co_await editTitles(bench, rows);

    const double untagged = reportOn(report, rows[0], name, peerLimit);
    const double tagged = reportOn(report, rows[1], name, peerLimit);
    report.add("the same page, tagged against untagged", tagged / untagged, 1.15, "times",
               QString("%1 ms, untagged %2 ms").arg(tagged, 0, 'f', 1).arg(untagged, 0, 'f', 1));
}

/// A page with two stickers as wide as the page, rotated, one of them half see-through, in the stickers' own look; and
/// how it compares with the same page without them, drawn in turns with it. A title edit leaves the stickers as they
/// were, whose pictures then stand in again; turned a little before each run, each is turned afresh; moved a pixel,
/// each is captured and drawn afresh, as a sticker just placed is.
QCoro::Task<> compareLargeStickers(Report& report, Workbench& bench)
{
    std::array<TitleEdits, 4> rows;
    for (TitleEdits& row : std::span(rows).first(3)) {
        row = co_await titleEditsOf(bench, Screenshot::interface, Colours::untagged, Workbench::Look::largeStickers);
        row.floorLimit = 2;
    }
    rows[1].changesLayers = "rotate";
    rows[1].changesBy = 0.25;
    rows[2].changesLayers = "x";
    rows[2].changesBy = 1;
    rows[3] = co_await titleEditsOf(bench, Screenshot::interface, Colours::untagged);
    co_await editTitles(bench, rows);
    const double stickered = reportOn(report, rows[0], "two rotated stickers as wide as the page", 0.5);
    const double turned = reportOn(report, rows[1], "the same stickers turned a little since the last run", 0.5);
    const double moved = reportOn(report, rows[2], "the same stickers moved a pixel since the last run", 0.5);
    const double plain = medianOfRuns(rows[3].pages);
    report.add("the page with the stickers against without them", stickered / plain, 2, "times",
               QString("%1 ms, without %2 ms").arg(stickered, 0, 'f', 1).arg(plain, 0, 'f', 1));
    report.note("the page with the stickers turned against without them", turned / plain, "times");
    report.note("the page with the stickers moved against without them", moved / plain, "times");
}

} // namespace

QCoro::Task<> measurePages(Report& report)
{
    Workbench bench;
    const StallWatch stalls;
    co_await compareUncached(report, bench, Screenshot::interface, "interface-like", 0.5);
    co_await compareUncached(report, bench, Screenshot::photo, "photo-like", 0.4);

    const Workbench::Set plain = co_await bench.addSet(1, 1);
    const Workbench::Set tilted = co_await bench.addSet(1, 1, Workbench::Look::tiltedWithStickers);
    const Measured floor = co_await floorOf(bench, plain);
    const Measured tiltedFloor = co_await floorOf(bench, tilted);
    co_await compare(report, "a fresh page with a tilted phone and three stickers", request(bench, freshPage(tilted)),
                     tiltedFloor, 5);
    co_await compare(report, "a cached page", request(bench, plain.address("/composite", "&page=p0")), floor, 0.05);
    report.addStall(stalls);
}

QCoro::Task<> measureStickers(Report& report)
{
    Workbench bench;
    co_await compareLargeStickers(report, bench);
}

QCoro::Task<> measureGallery(Report& report)
{
    Workbench bench;
    const Workbench::Set set = co_await bench.addSet(10, 40);
    const Measured floor = co_await floorOf(bench, set);
    co_await compare(report, "gallery status of 10 pages × 40 languages",
                     request(bench, set.address("/api/gallery-status")), floor, 2);
}

/// Checks the page's text, as the editor does after each edit, until `done` is set; gives how long each check took.
QCoro::Task<QList<double>> checkTextUntil(Workbench& bench, QString address, std::shared_ptr<const bool> done)
{
    using namespace std::chrono_literals;
    QList<double> times;
    while (!*done) {
        times.append(co_await timeOf(request(bench, address)));
        co_await delay(50ms);
    }
    co_return times;
}

/// Three exports of fresh sets of each kind, as a single one leapt by a quarter when the machine was busy for a few
/// seconds: the row takes their median, as the peer's takes the median of its runs.
QCoro::Task<> measureExport(Report& report)
{
    constexpr int pages = 10;
    constexpr int languages = 5;
    constexpr int exports = 3;
    std::optional<double> untagged;
    for (const Colours colours : {Colours::untagged, Colours::displayP3}) {
        Workbench bench;
        std::vector<Workbench::Set> sets;
        for (int run = 0; run < exports; ++run)
            sets.push_back(
                co_await bench.addSet(pages, languages, Workbench::Look::plain, Screenshot::interface, colours));
        const std::optional<double> peer = co_await medianTimeOfPeer(bench, sets.front());
        const QString textCheck = (co_await bench.addSet(1, 1)).address("/api/text-fit", "&page=p0");
        QList<double> alone;
        for (int run = 0; run <= countedRuns; ++run)
            alone.append(co_await timeOf(request(bench, textCheck)));

        const StallWatch stalls;
        const auto exported = std::make_shared<bool>(false);
        QCoro::Task<QList<double>> checks = checkTextUntil(bench, textCheck, exported);
        QList<double> times;
        for (const Workbench::Set& set : sets)
            times.append(co_await timeOf(request(bench, set.address("/api/download-all"))));
        *exported = true;
        const QList<double> meanwhile = co_await checks;
        const double time = percentile(times, 50);
        if (untagged)
            report.note("the same export, tagged against untagged", time / *untagged, "times");
        untagged = time;
        const QString work = "export of 50 uncached pages (10 × 5 languages), a page" + nameOf(colours);
        if (peer)
            report.addInPeers(work, time / (pages * languages), *peer, 0.25);
        else
            report.skip(work, Peer::reason());
        report.note("the quickest of the three exports, a page", std::ranges::min(times) / (pages * languages), "ms");
        report.note("the slowest, a page", std::ranges::max(times) / (pages * languages), "ms");
        report.addStall(stalls);
        report.note("the editor's text check meanwhile, median", percentile(meanwhile, 50), "ms");
        report.note("the same, 90th percentile", percentile(meanwhile, 90), "ms");
        report.note("the same with nothing else to render", medianOfRuns(alone), "ms");
    }
}

QCoro::Task<> measureMemory(Report& report)
{
    Workbench bench;
    const Workbench::Set set = co_await bench.addSet(4, 1, Workbench::Look::plain, Screenshot::photo);
    // Read once the application is idle, and has given back what the allocator kept of the pages: right after a
    // page, that is hundreds of megabytes, more or fewer as the threads happened to free them.
    const auto idle = [] { return delay(MemoryGuard::idleTime + std::chrono::seconds(1)); };
    co_await renderSideBySide(bench, set, 20);
    co_await idle();
    const double early = memoryInUse();

    const StallWatch stalls;
    co_await renderSideBySide(bench, set, 180);
    const double busy = memoryInUse();
    co_await idle();
    const double late = memoryInUse();
    report.add("memory after 200 renders, four at a time, once idle", late, 1500, "MB");
    report.add("growth since the first 20", (late / early - 1) * 100, 15, "%",
               QString("from %1 MB").arg(qRound(early)));
    report.note("right after the last render", busy, "MB");
    report.addStall(stalls);
}
