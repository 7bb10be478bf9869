#pragma once

#include "State/Library/DeviceCapture.h"

// The commands behind `DeviceCapture`. A capture gives nothing when no screenshot came back, and restores the
// device's status bar either way.

namespace simulators {

QCoro::Task<QList<DeviceCapture::Device>> list(QString xcrun);
QCoro::Task<std::optional<DeviceCapture::Screenshot>> capture(QString xcrun, QString udid);

} // namespace simulators

namespace androidDevices {

QCoro::Task<QList<DeviceCapture::Device>> list(QString adb);
QCoro::Task<std::optional<DeviceCapture::Screenshot>> capture(QString adb, QString serial);

} // namespace androidDevices
