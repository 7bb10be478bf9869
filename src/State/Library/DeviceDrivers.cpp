/*
 * Runs `simctl` and `adb` as separate processes and turns what they print into devices and
 * screenshots. A capture goes through fixed steps: override the status bar, give it time to
 * redraw, take the picture, put the bar back, and only then judge the picture and ask for the
 * appearance. A command that fails yields empty bytes, which lets the later steps, above all the
 * one that restores the bar, still run.
 */
#include "State/Library/DeviceDrivers.h"

#include "Support/Async.h"
#include "Support/Files.h"
#include "Support/Json.h"
#include "Support/Processes.h"

#include <QFile>
#include <QUuid>

using namespace std::chrono_literals;
using Device = DeviceCapture::Device;
using Screenshot = DeviceCapture::Screenshot;

namespace {

// The override commands may return before the bar is drawn anew; without this pause the picture
// could still show the old one.
constexpr auto statusBarRedrawTime = 500ms;

/// What the command printed, or nothing if it failed. A device that is still booting may take its time.
QCoro::Task<QByteArray> run(QString program, QStringList arguments)
{
    // A failure and a success that prints nothing look the same to the callers: both give empty
    // bytes.
    const std::optional<processes::Output> output = co_await processes::run(program, arguments, 24h);
    co_return output && output->succeeded ? output->bytes : QByteArray();
}

/// "com.apple.CoreSimulator.SimRuntime.iOS-18-2" reads "iOS 18.2".
QString runtimeLabel(const QString& identifier)
{
    return identifier.section(u'.', -1, -1, QString::SectionSkipEmpty).replace("iOS-", "iOS ").replace(u'-', u'.');
}

QList<Device> bootedSimulators(const QJsonObject& runtimes)
{
    QStringList identifiers = runtimes.keys();
    std::ranges::sort(identifiers, std::greater());

    QList<Device> devices;
    for (const QString& identifier : identifiers) {
        // One runtime whose entries cannot be read empties the whole listing, not just its own
        // part.
        const std::optional<QList<QJsonObject>> entries = json::objects(runtimes[identifier]);
        if (!entries)
            return {};
        const QString label = runtimeLabel(identifier);
        for (const QJsonObject& entry : *entries) {
            const std::optional<QString> udid = json::string(entry["udid"]);
            const std::optional<QString> name = json::string(entry["name"]);
            if (entry["state"] == "Booted" && udid && name)
                devices.append({*udid, label.isEmpty() ? *name : *name + " · " + label, DeviceOS::ios});
        }
    }
    return devices;
}

/// Reads a line such as "emulator-5554   device product:sdk model:Pixel_8 transport_id:1".
Device attachedDevice(const QString& line)
{
    constexpr QStringView modelKey = u"model:";
    // `line` must hold at least one word, since the first is taken as the serial. With
    // "model:Pixel_8" the name becomes "Pixel 8"; without a model the serial serves as the name
    // too.
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    const auto model = std::ranges::find_if(words, [&](const QString& word) { return word.startsWith(modelKey); });
    const QString name = model == words.end() ? words.first() : model->sliced(modelKey.size()).replace(u'_', u' ');
    return {words.first(), name, DeviceOS::android};
}

/// `words` are separated by single spaces.
QCoro::Task<QByteArray> runOnDevice(const QString& adb, const QString& serial, const QString& words)
{
    // `run` takes its parameters by value, so the references here need to live only until this
    // call returns, not until the task ends.
    return run(adb, QStringList{"-s", serial} + words.split(u' '));
}

QCoro::Task<QByteArray> demo(const QString& adb, const QString& serial, const QString& command)
{
    return runOnDevice(adb, serial, "shell am broadcast -a com.android.systemui.demo -e command " + command);
}

} // namespace

QCoro::Task<QList<Device>> simulators::list(QString xcrun)
{
    const QByteArray output = co_await run(xcrun, {"simctl", "list", "devices", "booted", "-j"});
    co_return bootedSimulators(json::parse(output).value_or(QJsonValue())["devices"].toObject());
}

QCoro::Task<std::optional<Screenshot>> simulators::capture(QString xcrun, QString udid)
{
    static const std::pair<QString, QString> cleanStatusBar[] = {
        {"--time", "9:41"},     {"--dataNetwork", "wifi"},     {"--wifiMode", "active"},
        {"--wifiBars", "3"},    {"--cellularMode", "active"},  {"--cellularBars", "4"},
        {"--operatorName", ""}, {"--batteryState", "charged"}, {"--batteryLevel", "100"},
    };
    // A fresh name for each capture keeps simultaneous ones from reading or removing each other's
    // file.
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    const QString file = files::privateTemporaryFolder() + "/drovik-capture-" + uuid + ".png";

    QStringList arguments{"simctl", "status_bar", udid, "override"};
    for (const auto& [option, value] : cleanStatusBar)
        arguments << option << value;
    co_await run(xcrun, arguments);
    co_await delay(statusBarRedrawTime);

    co_await run(xcrun, {"simctl", "io", udid, "screenshot", "--type=png", file});
    // If the command wrote no file this is empty, and the bar is still cleared before that is
    // reported.
    const QByteArray png = files::read(file).value_or(QByteArray());
    QFile::remove(file);
    co_await run(xcrun, {"simctl", "status_bar", udid, "clear"});
    if (png.isEmpty())
        co_return std::nullopt;

    const QByteArray appearance = co_await run(xcrun, {"simctl", "ui", udid, "appearance"});
    co_return Screenshot{png, appearance.contains("dark") ? ThemeName::dark : ThemeName::light};
}

QCoro::Task<QList<Device>> androidDevices::list(QString adb)
{
    const QByteArray output = co_await run(adb, {"devices", "-l"});
    QList<Device> devices;
    if (!output.isValidUtf8())
        co_return devices;

    // The first line is a heading. Devices that are offline or unauthorised have another word for their state.
    for (const QString& line : QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts).mid(1)) {
        if (line.contains(u" device "))
            devices.append(attachedDevice(line));
    }
    co_return devices;
}

QCoro::Task<std::optional<Screenshot>> androidDevices::capture(QString adb, QString serial)
{
    static const QStringList cleanStatusBar{
        "enter",
        "clock -e hhmm 0941",
        "battery -e level 100 -e plugged false",
        "network -e wifi show -e level 4",
        "network -e mobile show -e level 4 -e datatype none",
        "notifications -e visible false",
    };

    // Demo mode ignores the broadcasts below unless this setting allows it, so it comes first.
    co_await runOnDevice(adb, serial, "shell settings put global sysui_demo_allowed 1");
    for (const QString& command : cleanStatusBar)
        co_await demo(adb, serial, command);
    co_await delay(statusBarRedrawTime);

    // `exec-out` passes the raw bytes on; a shell with a terminal could alter line ends and spoil
    // the PNG.
    const QByteArray png = co_await runOnDevice(adb, serial, "exec-out screencap -p");
    co_await demo(adb, serial, "exit");
    // PNG data starts with these two bytes, so an error text printed in its place is turned down.
    if (!png.startsWith("\x89P"))
        co_return std::nullopt;

    // Without a "yes" in the answer, also when the command fails, the appearance counts as light.
    const QByteArray nightMode = co_await runOnDevice(adb, serial, "shell cmd uimode night");
    co_return Screenshot{png, nightMode.toLower().contains("yes") ? ThemeName::dark : ThemeName::light};
}
