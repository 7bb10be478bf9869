#include "Floor.h"
#include "Measurements.h"
#include "Memory.h"
#include "Peer.h"
#include "Report.h"
#include "Support/Async.h"
#include "Support/Files.h"
#include "Timing.h"
#include "Workbench.h"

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

/// Drovik's page after a title edit, the honest floor and the peer, in turns; then the page's stages.
QCoro::Task<> compareUncached(Report& report, Workbench& bench, Screenshot kind, QString name, double peerLimit)
{
    Workbench::Set set = co_await bench.addSet(1, 1, Workbench::Look::plain, kind);
    const Measured floor = co_await floorOf(bench, set);
    Peer* const peer = co_await Peer::shared();
    const QString file = screenshotFile(bench, set);

    QList<double> pages;
    QList<double> floors;
    QList<double> peers;
    QList<RenderStages> traces;
    for (int run = 0; run <= countedRuns; ++run) {
        const QString title = "Plan your whole week, take " + QString::number(run);
        set = co_await bench.withTitle(set, "p0", title);
        RenderStages trace;
        // NOLINTNEXTLINE(cppcoreguidelines-avoid-capturing-lambda-coroutines): timeOf keeps it until it has ended.
        pages.append(co_await timeOf(
            [&]() -> QCoro::Task<> { trace = co_await bench.render(set.address("/composite", "&page=p0")); }));
        traces.append(trace);
        floors.append(co_await floor());
        if (peer)
            peers.append(co_await peer->draw(file, title));
    }

    const QString work = "uncached page after a title edit, " + name;
    const double page = medianOfRuns(pages);
    if (peer)
        report.addInPeers(work, page, medianOfRuns(peers), peerLimit);
    else
        report.skip(work + " vs peer", Peer::reason());
    report.addInFloors("the same, in honest floors", page, medianOfRuns(floors), 1.3);
    report.note("size of the screenshot", set.screenshot.size() / 1e3, "KB");

    QList<double> others;
    for (qsizetype run = 0; run < pages.size(); ++run) {
        double other = pages[run];
        for (const Stage& stage : stages)
            other -= traces[run].*stage.time;
        others.append(other);
    }
    for (const Stage& stage : stages) {
        QList<double> times;
        for (const RenderStages& trace : std::as_const(traces))
            times.append(trace.*stage.time);
        report.note("stage: " + QString(stage.name), medianOfRuns(times), "ms");
    }
    report.note("stage: the rest (routes, cache, threads)", medianOfRuns(others), "ms");
    QList<double> bands;
    for (const RenderStages& trace : std::as_const(traces))
        bands.append(trace.bands);
    report.note("web views that drew a band of the page", medianOfRuns(bands), "");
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

QCoro::Task<> measureExport(Report& report)
{
    constexpr int pages = 10;
    constexpr int languages = 5;
    Workbench bench;
    const Workbench::Set set = co_await bench.addSet(pages, languages);
    const std::optional<double> peer = co_await medianTimeOfPeer(bench, set);
    const QString textCheck = (co_await bench.addSet(1, 1)).address("/api/text-fit", "&page=p0");
    QList<double> alone;
    for (int run = 0; run <= countedRuns; ++run)
        alone.append(co_await timeOf(request(bench, textCheck)));

    const StallWatch stalls;
    const auto exported = std::make_shared<bool>(false);
    QCoro::Task<QList<double>> checks = checkTextUntil(bench, textCheck, exported);
    const double time = co_await timeOf(request(bench, set.address("/api/download-all")));
    *exported = true;
    const QList<double> meanwhile = co_await checks;
    const QString work = "export of 50 uncached pages (10 × 5 languages), a page";
    if (peer)
        report.addInPeers(work, time / (pages * languages), *peer, 0.25);
    else
        report.skip(work, Peer::reason());
    report.addStall(stalls);
    report.note("the editor's text check meanwhile, median", percentile(meanwhile, 50), "ms");
    report.note("the same, 90th percentile", percentile(meanwhile, 90), "ms");
    report.note("the same with nothing else to render", medianOfRuns(alone), "ms");
}

QCoro::Task<> measureMemory(Report& report)
{
    Workbench bench;
    const Workbench::Set set = co_await bench.addSet(4, 1, Workbench::Look::plain, Screenshot::photo);
    co_await renderSideBySide(bench, set, 20);
    const double early = memoryInUse();

    const StallWatch stalls;
    co_await renderSideBySide(bench, set, 180);
    const double late = memoryInUse();
    report.add("memory after 200 renders, four at a time", late, 1500, "MB");
    report.add("growth since the first 20", (late / early - 1) * 100, 15, "%",
               QString("from %1 MB").arg(qRound(early)));
    report.addStall(stalls);
}
