#include "Floor.h"
#include "Measurements.h"
#include "Report.h"
#include "Support/Async.h"

#include <QProcess>

using namespace std::chrono_literals;

namespace {

/// Runs the real program on the bench's library until it says that its window is usable.
QCoro::Task<> startApplication(QString home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        environment.insert(folder, home);
    environment.insert("QT_LOGGING_RULES", "drovik.start.info=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");

    auto* const process = new QProcess;
    process->setProcessEnvironment(environment);
    process->setReadChannel(QProcess::StandardError);
    const Completion<> usable;
    QObject::connect(process, &QProcess::readyRead, [process, usable] {
        while (process->canReadLine()) {
            if (process->readLine().contains("drovik.start: usable"))
                usable.resolve();
        }
    });
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);

    process->start(QCoreApplication::applicationDirPath() + "/drovik", QStringList());
    const auto ending = qScopeGuard([running = QPointer(process)] {
        if (running)
            running->kill();
    });
    co_await withTimeout(usable.wait(), 60s, "The application did not open its window.");
}

} // namespace

QCoro::Task<> measureStart(Report& report)
{
    Workbench bench;
    const Workbench::Set set = co_await bench.addSet(10, 40);
    const Measured floor = co_await floorOf(bench, set);
    const Work start = [home = bench.folder()] { return startApplication(home); };
    const QList<double> times = co_await medianTimesOf({timed(start), floor});
    report.addInFloors("start to a usable window", times[0], times[1], 5);
}
