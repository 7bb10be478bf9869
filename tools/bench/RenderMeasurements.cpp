#include "Local/Render/HTMLRenderer.h"
#include "Measurements.h"
#include "Memory.h"
#include "Report.h"
#include "Support/Async.h"
#include "Timing.h"
#include "Workbench.h"

namespace {

constexpr double longestStall = 100;

/// The unit of the targets: one bare load, capture and PNG encoding of the set's first page, in milliseconds.
QCoro::Task<double> floorOf(const Workbench& bench, Workbench::Set set)
{
    const QString html = co_await inBackground([&] { return bench.firstPageHtml(set); });
    HTMLRenderer renderer({});
    co_return co_await medianTimeOf([&]() -> QCoro::Task<> {
        co_await renderer.renderHTML(html, {621, 1344}, 2, true);
    });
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

} // namespace

QCoro::Task<> measurePages(Report& report)
{
    Workbench bench;
    const Workbench::Set plain = co_await bench.addSet(1, 1);
    const Workbench::Set tilted = co_await bench.addSet(1, 1, Workbench::Look::tiltedWithStickers);
    const auto timeOfRequest = [&](QString address) { return medianTimeOf([&, address] { return bench.get(address); }); };

    const double floor = co_await floorOf(bench, plain);
    const double tiltedFloor = co_await floorOf(bench, tilted);
    const StallWatch stalls;
    report.addInFloors("a full-size page, not cached", co_await timeOfRequest(freshPage(plain)), floor, 1.5);
    report.addInFloors("the same with a tilted phone and three stickers", co_await timeOfRequest(freshPage(tilted)),
                       tiltedFloor, 5);
    report.addInFloors("a cached page", co_await timeOfRequest(plain.address("/composite", "&page=p0")), floor, 0.05);
    report.add("longest stall of the main thread meanwhile", stalls.longest(), longestStall, "ms");
}

QCoro::Task<> measureGallery(Report& report)
{
    Workbench bench;
    const Workbench::Set set = co_await bench.addSet(10, 40);
    const double floor = co_await floorOf(bench, set);
    const double time = co_await medianTimeOf([&] { return bench.get(set.address("/api/gallery-status")); });
    report.addInFloors("gallery status of 10 pages × 40 languages", time, floor, 2);
}

QCoro::Task<> measureExport(Report& report)
{
    constexpr int pages = 10;
    constexpr int languages = 5;
    Workbench bench;
    const Workbench::Set set = co_await bench.addSet(pages, languages);
    const double floor = co_await floorOf(bench, set);

    const StallWatch stalls;
    const double time = co_await timeOf([&] { return bench.get(set.address("/api/download-all")); });
    report.addInFloors("export of 50 pages, per page", time / (pages * languages), floor, 1.5);
    report.add("longest stall of the main thread meanwhile", stalls.longest(), longestStall, "ms");
}

QCoro::Task<> measureMemory(Report& report)
{
    Workbench bench;
    const Workbench::Set set = co_await bench.addSet(4, 1);
    co_await renderSideBySide(bench, set, 20);
    const double early = memoryInUse();

    const StallWatch stalls;
    co_await renderSideBySide(bench, set, 180);
    const double stall = stalls.longest();
    const double late = memoryInUse();
    report.add("memory after 200 renders, four at a time", late, 1500, "MB");
    report.add("growth since the first 20", (late / early - 1) * 100, 15, "%", QString("from %1 MB").arg(qRound(early)));
    report.add("longest stall of the main thread meanwhile", stall, longestStall, "ms");
}
