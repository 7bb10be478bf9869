/*
 * Runs DeviceCapture against small shell scripts that take the place of xcrun, adb and the login
 * shell. The fixture writes them into a temporary folder, points the search folders and SHELL
 * there, and so decides what each program prints and how it exits. A script logs its arguments
 * before it answers, so a test can check the value that came back and the exact commands in their
 * order. Installing a program again swaps its answers, but the log beside it keeps growing through
 * the test.
 */
#include "State/Library/DeviceCapture.h"

#include "Support/Files.h"
#include "support/Testing.h"

using Device = DeviceCapture::Device;
using testing::ElementsAre;

namespace {

// The order of the members matters: usersShell is read before the constructor body changes the
// variable, and folder exists before capture takes its path.
class DeviceCaptureTest : public testing::Test {
protected:
    DeviceCaptureTest()
    {
        // Without branches the script prints nothing and exits with 0, so asking the login shell
        // finds no adb, whatever the machine has installed.
        install("shell", "");
        qputenv("SHELL", QFile::encodeName(folder.filePath("shell")));
    }

    ~DeviceCaptureTest() override { qputenv("SHELL", usersShell); }

    /// Installs a program that notes its arguments, and then runs the shell `case` branch that matches them.
    void install(const QString& name, const QByteArray& branches)
    {
        // "$*" joins the arguments with single spaces, so an empty argument shows up in the log as
        // two spaces in a row. "$0" is the script's own path, which gives each program a log of
        // its own.
        files::write(folder.filePath(name),
                     "#!/bin/sh\necho \"$*\" >> \"$0.calls\"\ncase \"$*\" in\n" + branches + "\nesac\n");
        // The script is started as a program, so it needs the right to execute, which writing the
        // file does not give it.
        QFile::setPermissions(folder.filePath(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // One entry for each run, oldest first. A program that never ran has no log, which reads as an
    // empty list.
    QStringList calls(const QString& name) const
    {
        return QString(files::read(folder.filePath(name + ".calls")).value_or("")).split(u'\n', Qt::SkipEmptyParts);
    }

    const QByteArray usersShell = qgetenv("SHELL");
    QTemporaryDir folder;
    // Both tools are looked for in the temporary folder, so a test that does not install one sees
    // it as missing.
    DeviceCapture capture{{.xcrunFolders = {folder.path()}, .adbFolders = {folder.path()}}};
    const Device simulator{"U", "iPhone", DeviceOS::ios};
    const Device phone{"S", "Pixel", DeviceOS::android};
};

TEST_F(DeviceCaptureTest, ListsRunningSimulatorsNewestFirstAndThenAttachedDevices)
{
    // The newer system comes last in the JSON but first in the result. "off" is dropped because it
    // is shut down, and "x" because it has no name, although it is booted.
    install("xcrun", R"("simctl list devices booted -j") echo '{"devices": {
        "a.b.iOS-17-5": [{"udid": "old", "name": "Old", "state": "Booted"}],
        "a.b.iOS-18-2": [{"udid": "off", "name": "Off", "state": "Shutdown"}, {"udid": "x", "state": "Booted"},
                         {"udid": "new", "name": "New", "state": "Booted"}]}}';;)");
    // Only the state "device" counts, so e-2 and e-3 drop out. The underscores of a model become
    // spaces, A_B_C giving "A B C", and e-4, which names no model, goes by its serial.
    install("adb", R"("devices -l") printf '%s\n' 'List of devices attached' 'e-1    device model:A_B_C device:x' \
        'e-2    offline model:D device:x' 'e-3    unauthorized' 'e-4    device usb:1' '';;)");
    const Device first{"e-1", "A B C", DeviceOS::android};
    const Device second{"e-4", "e-4", DeviceOS::android};
    EXPECT_THAT(await(capture.devices()),
                ElementsAre(Device{"new", "New · iOS 18.2"}, Device{"old", "Old · iOS 17.5"}, first, second));

    // A failing xcrun costs the simulators only; the attached devices are still listed.
    install("xcrun", "*) exit 1;;");
    EXPECT_THAT(await(capture.devices()), ElementsAre(first, second));
}

TEST_F(DeviceCaptureTest, LooksForAdbOnceAndLastOfAllAsksTheLoginShell)
{
    // Not awaited yet, so that the capture below needs adb while this listing may still be looking
    // for it. The single call to the shell shows that both share one search.
    auto listing = capture.devices();
    EXPECT_EQ(failureOf(capture.capture(phone)), "adb isn’t installed.");
    EXPECT_TRUE(await(std::move(listing)).isEmpty());
    EXPECT_EQ(calls("shell").size(), 1);

    // Answers any arguments with one attached device, under a file name that a search for "adb" in
    // the folder would not find.
    install("elsewhere", R"(*) printf 'List\ne-1 device usb:1\n';;)");
    install("shell", "*) echo " + QFile::encodeName(folder.filePath("elsewhere")) + ";;");
    // The shell could now name an adb, but this object keeps the answer of its first search. A new
    // object searches afresh and finds the device.
    EXPECT_TRUE(await(capture.devices()).isEmpty());
    EXPECT_EQ(await(DeviceCapture(DeviceCapture::Options()).devices()).size(), 1);
}

TEST_F(DeviceCaptureTest, CapturesASimulatorAndAlwaysClearsItsStatusBar)
{
    // "$6" is the target file: simctl, io, U, screenshot and --type=png are the five arguments
    // before it.
    install("xcrun", R"(*screenshot*) printf picture > "$6";; *appearance) echo dark;;)");
    const DeviceCapture::Screenshot shot = await(capture.capture(simulator));
    EXPECT_EQ(shot.png, "picture");
    EXPECT_EQ(shot.appearance, ThemeName::dark);
    // The file's name differs from run to run, so it is taken from the second call: everything
    // from the sixth word on, which keeps a path with spaces whole.
    const QString file = calls("xcrun").value(1).section(u' ', 5);
    // The status bar is dressed before the picture and cleared right after it, before the
    // appearance is asked for. The empty operator name accounts for the two spaces.
    EXPECT_THAT(calls("xcrun"),
                ElementsAre("simctl status_bar U override --time 9:41 --dataNetwork wifi --wifiMode active "
                            "--wifiBars 3 --cellularMode active --cellularBars 4 --operatorName  "
                            "--batteryState charged --batteryLevel 100",
                            "simctl io U screenshot --type=png " + file, "simctl status_bar U clear",
                            "simctl ui U appearance"));
    EXPECT_FALSE(QFile::exists(file));

    // The screenshot command now succeeds without writing a file, which has to count as a failure.
    // The bar is still cleared, and the appearance is not asked for afterwards.
    install("xcrun", "");
    EXPECT_EQ(failureOf(capture.capture(simulator)),
              "The simulator didn’t return a screenshot. Is the app open in it?");
    EXPECT_EQ(calls("xcrun").last(), "simctl status_bar U clear");
}

TEST_F(DeviceCaptureTest, CapturesAnAndroidDeviceAndAlwaysLeavesDemoMode)
{
    // The carriage return and line feed check that the picture's bytes arrive unchanged; a
    // translation of line ends would spoil a PNG.
    install("adb", R"(*screencap*) printf '\211PNG\r\n';; *night) echo 'Night mode: YES';;)");
    const DeviceCapture::Screenshot shot = await(capture.capture(phone));
    EXPECT_EQ(shot.png, "\x89PNG\r\n");
    EXPECT_EQ(shot.appearance, ThemeName::dark);
    const QString demo = "-s S shell am broadcast -a com.android.systemui.demo -e command ";
    // Demo mode is allowed and entered before the commands that set its clock, battery and
    // network, and left before the night mode is read.
    EXPECT_THAT(calls("adb"),
                ElementsAre("-s S shell settings put global sysui_demo_allowed 1", demo + "enter",
                            demo + "clock -e hhmm 0941", demo + "battery -e level 100 -e plugged false",
                            demo + "network -e wifi show -e level 4",
                            demo + "network -e mobile show -e level 4 -e datatype none",
                            demo + "notifications -e visible false", "-s S exec-out screencap -p", demo + "exit",
                            "-s S shell cmd uimode night"));

    // Each answer is wrong in one way: the first exits with 0 but is text instead of a PNG, the
    // second begins like a PNG but exits with 1. Neither may pass as a screenshot.
    for (const QByteArray failure : {"echo 'error: closed'", R"(printf '\211PNG'; exit 1)"}) {
        install("adb", "*screencap*) " + failure + ";;");
        EXPECT_EQ(failureOf(capture.capture(phone)), "The device didn’t return a screenshot.");
        EXPECT_EQ(calls("adb").last(), demo + "exit");
    }
}

} // namespace
