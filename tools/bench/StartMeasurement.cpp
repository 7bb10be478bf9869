#include "Floor.h"
#include "Measurements.h"
#include "Report.h"
#include "Support/Async.h"
#include "Support/Files.h"

#include <QDirIterator>
#include <QProcess>

using namespace std::chrono_literals;

namespace {

/// A library is open in one process at a time, and the bench's own backend holds its library, so the program starts on
/// a copy in `home`. Nothing writes the bench's library meanwhile, so its files are whole.
void copyLibrary(const LocalLibrary& library, const QString& home)
{
    const QDir from(library.root);
    QDirIterator entries(library.root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString file = entries.next();
        if (file == library.lockFile())
            continue;
        const QString copy = home + "/Drovik/" + from.relativeFilePath(file);
        QDir().mkpath(QFileInfo(copy).path());
        files::copy(file, copy);
    }
}

/// Runs the real program on a library in `home` until it says that its window is usable.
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
    const QTemporaryDir home;
    copyLibrary(bench.backend().library(), home.path());
    const Work start = [home = home.path()] { return startApplication(home); };
    const QList<double> times = co_await medianTimesOf({timed(start), floor});
    report.addInFloors("start to a usable window", times[0], times[1], 5);
}
