/*
 * Locates the command line tools `xcrun` and `adb`, and routes listings and captures to the
 * simulator or Android commands built on them. The folders to search and the outcome of the `adb`
 * search live in one shared `Tools` object. The listing and capture coroutines first take their
 * own reference to that object and from then on leave the `DeviceCapture` alone, so they can
 * finish after their owner is gone.
 */
#include "State/Library/DeviceCapture.h"

#include "State/Library/DeviceDrivers.h"
#include "Support/Completion.h"
#include "Support/Processes.h"

#include <QDir>

/// Shared with the running operations, which may outlive their `DeviceCapture`.
struct DeviceCapture::Tools {
    Options options;
    // Empty until the first search begins, then pending, then settled; `adb` holds the final
    // answer only once this is settled.
    std::optional<Completion<>> adbSearch;
    std::optional<QString> adb;

    std::optional<QString> xcrunPath() const { return processes::findIn(options.xcrunFolders, "xcrun"); }

    /// Searches once, also when that finds nothing, because the login shell can take seconds.
    QCoro::Task<std::optional<QString>> adbPath()
    {
        if (!adbSearch) {
            // Set before the first suspension, so a second caller that arrives during the login
            // shell search waits for that result instead of starting its own.
            adbSearch.emplace();
            adb = processes::findIn(options.adbFolders, "adb");
            if (!adb)
                adb = co_await processes::findWithLoginShell("adb");
            adbSearch->resolve();
        }
        co_await adbSearch->wait();
        co_return std::as_const(adb); // QCoro moves from whatever is returned.
    }
};

DeviceCapture::Options DeviceCapture::Options::standard()
{
    // Empty entries are dropped, so "/a::/b" gives two folders.
    const QStringList path = qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts);
    const QStringList sdkFolders{QDir::homePath() + "/Library/Android/sdk/platform-tools",
                                 QDir::homePath() + "/Android/Sdk/platform-tools"};
    return {.xcrunFolders = QStringList{"/usr/bin"} + path,
            .adbFolders = sdkFolders + path + QStringList{"/opt/homebrew/bin", "/usr/local/bin"}};
}

DeviceCapture::DeviceCapture(Options options)
    : m_tools(std::make_shared<Tools>(std::move(options)))
{
}

bool DeviceCapture::hasSimulatorTool() const
{
    return m_tools->xcrunPath().has_value();
}

QCoro::Task<QList<DeviceCapture::Device>> DeviceCapture::devices() const
{
    const std::shared_ptr<Tools> tools = m_tools;
    QList<Device> found;
    if (const std::optional<QString> xcrun = tools->xcrunPath())
        found += co_await simulators::list(*xcrun);
    if (const std::optional<QString> adb = co_await tools->adbPath())
        found += co_await androidDevices::list(*adb);
    co_return found;
}

QCoro::Task<DeviceCapture::Screenshot> DeviceCapture::capture(Device device) const
{
    const std::shared_ptr<Tools> tools = m_tools;
    if (device.os == DeviceOS::ios) {
        const std::optional<QString> xcrun = tools->xcrunPath();
        // A missing `xcrun` and a failed capture end in the same error here; for Android the two
        // have separate messages.
        const std::optional<Screenshot> shot = xcrun ? co_await simulators::capture(*xcrun, device.id) : std::nullopt;
        if (!shot)
            throw CaptureError("The simulator didn’t return a screenshot. Is the app open in it?");
        co_return *shot;
    }

    const std::optional<QString> adb = co_await tools->adbPath();
    if (!adb)
        throw CaptureError("adb isn’t installed.");
    const std::optional<Screenshot> shot = co_await androidDevices::capture(*adb, device.id);
    if (!shot)
        throw CaptureError("The device didn’t return a screenshot.");
    co_return *shot;
}
