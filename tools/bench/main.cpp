// drovik-bench: measures the application against its speed targets, and fails when one is missed or cannot be
// measured.
//
//   drovik-bench [name…]    runs the named measurements, or all of them

#include "../HeadlessApplication.h"
#include "Load.h"
#include "Measurements.h"
#include "Peer.h"
#include "Priorities.h"
#include "Report.h"
#include "Support/Async.h"

#include <iostream>

namespace {

struct Measurement {
    const char* name;
    QCoro::Task<> (*run)(Report&);
};

// Memory comes first, so that it counts nothing that the others left behind.
constexpr Measurement measurements[] = {
    {"memory", measureMemory},       {"pages", measurePages},           {"pictures", measurePictureKinds},
    {"stickers", measureStickers},   {"thumbnails", measureThumbnails}, {"gallery", measureGallery},
    {"export", measureExport},       {"canvas", measureCanvas},         {"start", measureStart},
    {"scrolling", measureScrolling},
};

QList<Measurement> measurementsNamed(const QStringList& names)
{
    QStringList known;
    QList<Measurement> chosen;
    for (const Measurement& measurement : measurements) {
        known.append(measurement.name);
        if (names.isEmpty() || names.contains(measurement.name))
            chosen.append(measurement);
    }
    if (chosen.size() < names.size())
        throw Error("The measurements are: " + known.join(", "));
    return chosen;
}

/// The machine's load beside the figures, at the start and at the end, and a word when it was too high to trust them.
void sayHowBusy(const char* when, double& mostSeen)
{
    mostSeen = std::max(mostSeen, load::lastMinute());
    std::cout << when << ": " << load::summary().toStdString() << std::endl;
}

QCoro::Task<> run(QStringList names)
{
    try {
        double mostSeen = 0;
        sayHowBusy("At the start", mostSeen);
        Report report;
        for (const Measurement& measurement : measurementsNamed(names))
            co_await measurement.run(report);
        Peer::stop();
        sayHowBusy("At the end", mostSeen);
        const priorities::Watch& watch = *priorities::current();
        std::cout << watch.summary().toStdString() << std::endl;
        if (const QString doubt = load::doubt(std::max(mostSeen, watch.mostLoad())); !doubt.isEmpty())
            std::cout << doubt.toStdString() << std::endl;
        if (watch.unequal())
            std::cout << "A thread ran at a higher priority than the bench: the two sides were not loaded alike, and "
                         "the figures are doubtful."
                      << std::endl;
        QCoreApplication::exit(report.passed() ? 0 : 1);
    } catch (const std::exception& error) {
        Peer::stop();
        std::cerr << error.what() << std::endl;
        QCoreApplication::exit(2);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Before any thread starts, so that each one, and each process of Drovik's engine and the peer, starts without it.
    const QString unheld = priorities::holdDown();
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    const WebEngineApplication application = headlessApplication(argc, argv);
    if (!unheld.isEmpty())
        std::cout << "Priorities: " << unheld.toStdString() << std::endl;
    const priorities::Watch watch;

    QTimer::singleShot(0, [arguments] { run(arguments); });
    return QApplication::exec();
}
