#pragma once

#include "Net/Platform.h"
#include "Support/Error.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <memory>

/// Takes screenshots, with a clean status bar, of running iOS simulators and attached Android devices.
/// Nothing blocks, and a capture runs to its end, restoring the status bar, even when this object goes away.
class DeviceCapture {
public:
    struct Device {
        /// A simulator's UDID, or an Android serial.
        QString id;
        QString name;
        DeviceOS os = DeviceOS::ios;

        bool operator==(const Device&) const = default;
    };

    struct Screenshot {
        QByteArray png;
        ThemeName appearance = ThemeName::light;
    };

    class CaptureError : public Error {
    public:
        using Error::Error;
    };

    /// The folders in which the tools are looked for, in order. For `adb` the login shell is asked last.
    struct Options {
        QStringList xcrunFolders;
        QStringList adbFolders;

        /// The usual places, and the folders on PATH.
        static Options standard();
    };

    explicit DeviceCapture(Options options = Options::standard());

    /// Whether the simulators' tool is there, which it is only on a Mac with Xcode.
    bool hasSimulatorTool() const;

    /// The simulators, then the Android devices. A tool that is missing or fails just lists nothing.
    QCoro::Task<QList<Device>> devices() const;

    /// Throws `CaptureError`.
    QCoro::Task<Screenshot> capture(Device device) const;

private:
    struct Tools;

    std::shared_ptr<Tools> m_tools;
};
