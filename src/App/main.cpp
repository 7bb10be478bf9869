#include "App/Application.h"
#include "App/DesktopDialogs.h"
#include "App/LaunchHandOver.h"
#include "App/QtTranslations.h"
#include "App/QuitSignals.h"
#include "App/StartLog.h"
#include "Local/LocalBackend.h"
#include "Local/LocalURLProtocol.h"
#include "Local/WebEngineSetup.h"
#include "Support/Settings.h"

#include <QApplication>
#include <QIcon>
#include <QQuickWindow>

namespace {

/// The last send of a process that ends by `exit`, which runs no destructor of `main`: Qt ends it so when the
/// connection to the display breaks.
std::function<void()> lastSend;

} // namespace

int main(int argc, char** argv)
{
    QuitSignals::keepOutOfHangUps();
    const WebEngineApplication qt(argc, argv);
    QApplication::setApplicationName("Drovik");
    QApplication::setApplicationDisplayName("Drovik");
    QApplication::setApplicationVersion(Updater::Options::standard().currentVersion);
    QApplication::setDesktopFileName("drovik");
    QApplication::setWindowIcon(QIcon(":/Design/Painting/resources/application-icon.svg"));
    // Closing the main window quits; a file dialog that closes does not.
    QApplication::setQuitOnLastWindowClosed(false);
    const std::unique_ptr<QTranslator> qtWords = translateQtDialogs();

    LocalBackend::Options options;
    LaunchHandOver handOver(options.library.root);
    if (handOver.handedOver())
        return EXIT_SUCCESS;

    // Before everything that it keeps, so that a signal to end, at any moment until the process has ended, is told
    // to the application or dropped once it quits, and never ends the process halfway.
    const QuitSignals quitSignals;
    Settings settings;
    options.cacheLimit = RenderCache::limitIn(settings);
    LocalBackend backend(options);
    LocalURLProtocol carrier(backend);
    DesktopDialogs dialogs;
    Application application({backend, carrier, settings, dialogs});
    // The window comes at once, and says why the library opens only once the earlier process has ended.
    AppModel& app = application.services().app;
    if (handOver.isEarlierQuitting()) {
        app.waitForEarlier([&] { handOver.endEarlier(); });
        QObject::connect(&handOver, &LaunchHandOver::earlierEnded, &app, &AppModel::earlierEnded);
    }
    QQuickWindow* const window = application.openWindow();
    if (!window)
        return EXIT_FAILURE;
    logWhenUsable(*window, app);
    // A launch while the user is asked whether to quit means that they want the window after all.
    handOver.showOnLaunch(*window, [&] { application.quitting().setAsks(false); });
    QObject::connect(&application.quitting(), &QuitState::isLeavingChanged, &handOver, &LaunchHandOver::setQuitting);
    // A logout, `kill` or a closed terminal quits as Quit does, asking nothing.
    QObject::connect(&quitSignals, &QuitSignals::received, &application.quitting(), &QuitState::quitWithoutAsking);

    lastSend = [&] { application.sendUnsentWithoutEventLoop(); };
    std::atexit([] {
        if (const std::function<void()> send = std::exchange(lastSend, {}))
            send();
    });

    const int status = QApplication::exec();
    lastSend = {};
    QCoro::waitFor(application.shutDown());
    return status;
}
