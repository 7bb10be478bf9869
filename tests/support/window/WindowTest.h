#pragma once

#include "State/Library/Updater.h"
#include "Views/Common/Services.h"
#include "support/state/StateTest.h"
#include "support/window/Ui.h"

class Application;
class QQuickWindow;
class QuitState;

/// A test of the real application. Prepare the library and the settings (`openSet`, `settings`), `launch`, then use the
/// window through `ui::`. From the launch on, `app()`, `client()` and `images()` are the application's own.
class WindowTest : public StateTest {
protected:
    WindowTest();
    ~WindowTest() override;

    /// Opens the window, and waits until the library is open or has failed to open.
    void launch();
    void launchWithoutWaiting();
    /// As the user's quitting would. `launch` can follow, on the same library and settings.
    void quit();
    /// Puts a view into the launched window, on top of `parent` or of everything, and hands it the services.
    QQuickItem* addToWindow(const QByteArray& qml, QQuickItem* parent = nullptr);

    /// The value of an expression in the editor's preview page.
    QVariant evaluate(const QString& script);

    /// The application's objects. To test a view state without a window: `await(services().app.reconnect())`, `attach`.
    Services& services();
    EditorModel& editor() { return services().editor; }
    QQuickWindow& window() { return *m_window; }
    /// Where every way out goes: a signal to end calls `quitWithoutAsking`.
    QuitState& quitting();

    APIClient& client() override;
    ImageStore& images() override;
    AppModel& app() override;

    /// The only folder in which the application looks for `adb` and `xcrun`. AI tools come from a `StandInTool`.
    QString toolFolder = folder.filePath("tools");
    Updater::Options updates;

private:
    std::unique_ptr<Application> m_application;
    QQuickWindow* m_window = nullptr;
};
