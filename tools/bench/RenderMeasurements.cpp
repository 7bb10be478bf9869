#include "Floor.h"
#include "Measurements.h"
#include "Memory.h"
#include "Report.h"
#include "Timing.h"
#include "Workbench.h"

namespace {

Work request(Workbench& bench, const QString& address)
{
    return [&bench, address] { return bench.get(address); };
}

QCoro::Task<> compare(Report& report, QString name, Work work, Work floor, double limit)
{
    const QList<double> times = co_await medianTimesOf({work, floor});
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

} // namespace

QCoro::Task<> measurePages(Report& report)
{
    Workbench bench;
    const Workbench::Set plain = co_await bench.addSet(1, 1);
    const Workbench::Set tilted = co_await bench.addSet(1, 1, Workbench::Look::tiltedWithStickers);
    const Work floor = co_await floorOf(bench, plain);
    const Work tiltedFloor = co_await floorOf(bench, tilted);

    const StallWatch stalls;
    co_await compare(report, "a full-size page, not cached", request(bench, freshPage(plain)), floor, 1.5);
    co_await compare(report, "the same with a tilted phone and three stickers", request(bench, freshPage(tilted)),
                     tiltedFloor, 5);
    co_await compare(report, "a cached page", request(bench, plain.address("/composite", "&page=p0")), floor, 0.05);
    report.addStall(stalls);
}

QCoro::Task<> measureGallery(Report& report)
{
    Workbench bench;
    const Workbench::Set set = co_await bench.addSet(10, 40);
    const Work floor = co_await floorOf(bench, set);
    co_await compare(report, "gallery status of 10 pages × 40 languages",
                     request(bench, set.address("/api/gallery-status")), floor, 2);
}

QCoro::Task<> measureExport(Report& report)
{
    constexpr int pages = 10;
    constexpr int languages = 5;
    Workbench bench;
    const Workbench::Set set = co_await bench.addSet(pages, languages);
    const Work bare = co_await floorOf(bench, set);
    const double floor = (co_await medianTimesOf({bare})).first();

    const StallWatch stalls;
    const double time = co_await timeOf(request(bench, set.address("/api/download-all")));
    report.addInFloors("export of 50 pages, per page", time / (pages * languages), floor, 1.5);
    report.addStall(stalls);
}

QCoro::Task<> measureMemory(Report& report)
{
    Workbench bench;
    const Workbench::Set set = co_await bench.addSet(4, 1);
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
