/*
 * Looks for devices, names them for the panel, and captures a screenshot into the open page.
 * `search` fills `m_devices`, which `sorted` puts in order for the current system on each read.
 * `run` keeps the busy flag and the error, and leaves the work to `captureIntoOpenPage`, which
 * depends on the services and not on the view.
 */
#include "Views/Inspector/Wells/DeviceCaptureState.h"

#include "State/Editor/EditorModel.h"
#include "State/Library/AppModel.h"

namespace {

bool hasSeveralLanguages(const AppModel& app)
{
    return app.activeSetLocales().size() > 1;
}

/// A capture takes seconds. It goes to the page for which it was started, also when the view has gone meanwhile.
QCoro::Task<> captureIntoOpenPage(Services* services, DeviceCapture::Device device)
{
    // Page and languages are read before the wait, as the user may open another page during the
    // capture.
    const std::optional<PageTarget> target = PageTarget::active(services->app);
    const bool localeOnly = hasSeveralLanguages(services->app);
    const DeviceCapture::Screenshot shot = co_await whileAlive(services, services->devices.capture(device));
    if (target)
        co_await whileAlive(services, services->editor.storeScreen(*target, shot.png, localeOnly, shot.appearance));
    // Comes last, so a capture or a store that throws leaves the theme alone. Without an open page
    // nothing is stored, but the theme still follows the shot.
    services->app.setTheme(shot.appearance);
}

} // namespace

void DeviceCaptureState::start()
{
    follow(app(), &AppModel::osChanged, &AppModel::configChanged, &AppModel::activeSetChanged,
           &AppModel::activeLocaleChanged);
    // The order of the names depends on the system too, and they have a signal of their own.
    connect(&app(), &AppModel::osChanged, this, &DeviceCaptureState::namesChanged);
    search();
}

QList<DeviceCapture::Device> DeviceCaptureState::sorted() const
{
    QList<DeviceCapture::Device> fitting;
    QList<DeviceCapture::Device> others;
    // On Android, the devices A (iOS), B (Android) and C (iOS) come out as B, A, C: each group
    // keeps the order in which it was found.
    for (const DeviceCapture::Device& device : m_devices)
        (device.os == app().os() ? fitting : others).append(device);
    return fitting + others;
}

QStringList DeviceCaptureState::names() const
{
    QStringList names;
    for (const DeviceCapture::Device& device : sorted())
        names.append(device.name);
    return names;
}

QString DeviceCaptureState::hint() const
{
    if (app().os() == DeviceOS::android)
        return "Start your app in an Android emulator (with adb installed) to capture its real screen.";
    return m_hasSimulatorTool ? "Open your app in the iOS Simulator to capture its real screen."
                              : "Capturing from the iOS Simulator needs a Mac.";
}

QString DeviceCaptureState::caption() const
{
    const QString aboutAppearance
        = " Put the simulator in light or dark mode first — the capture is saved as that mode’s screen.";
    if (!hasSeveralLanguages(app()))
        return "Exactly what the app shows, with a clean 9:41 status bar." + aboutAppearance;

    const QList<LocaleRef>& known = app().config()->locales;
    const auto language = std::ranges::find(known, app().activeLocale(), &LocaleRef::code);
    // A language that the config does not list is shown by its code.
    return "Exactly what the app shows — stored for "
        + (language == known.end() ? app().activeLocale() : language->nativeName)
        + ". Switch the app’s language to capture the others." + aboutAppearance;
}

QCoro::Task<> DeviceCaptureState::search()
{
    change(m_isLooking, true);
    change(m_hasSimulatorTool, services().devices.hasSimulatorTool());
    const QList<DeviceCapture::Device> found = co_await whileAlive(this, services().devices.devices());
    m_devices = found;
    emit namesChanged();
    change(m_isLooking, false);
}

QCoro::Task<> DeviceCaptureState::run(DeviceCapture::Device device)
{
    m_error.clear();
    change(m_isCapturing, true);
    try {
        // The inner task waits on the services and can finish without the view; this wait is tied
        // to the view, whose members are used afterwards.
        co_await whileAlive(this, captureIntoOpenPage(&services(), device));
    } catch (const std::exception& error) {
        m_error = describe(error);
    }
    // Reached after success and failure alike, so the busy flag does not stay set.
    change(m_isCapturing, false);
}
