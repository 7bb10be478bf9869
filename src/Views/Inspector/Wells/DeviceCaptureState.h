#pragma once

#include "State/Library/DeviceCapture.h"
#include "Views/Common/ViewState.h"

/// The running simulators and devices, and the capture of one of them into the open page.
class DeviceCaptureState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    /// The devices' names, those of the platform being edited first.
    Q_PROPERTY(QStringList names READ names NOTIFY namesChanged)
    Q_PROPERTY(bool isLooking MEMBER m_isLooking NOTIFY changed)
    Q_PROPERTY(bool isCapturing MEMBER m_isCapturing NOTIFY changed)
    Q_PROPERTY(QString error MEMBER m_error NOTIFY changed)
    /// What to do when no device runs.
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)

public:
    QStringList names() const;
    QString hint() const;
    QString caption() const;

    Q_INVOKABLE void look() { search(); }
    /// By its place in `names`.
    Q_INVOKABLE void capture(int index) { run(sorted().value(index)); }

signals:
    void namesChanged();

private:
    void start() override;
    QList<DeviceCapture::Device> sorted() const;
    QCoro::Task<> search();
    QCoro::Task<> run(DeviceCapture::Device device);

    QList<DeviceCapture::Device> m_devices;
    /// From the first: a layout misses what is shown or hidden while its view is being completed.
    bool m_isLooking = true;
    bool m_isCapturing = false;
    bool m_hasSimulatorTool = false;
    QString m_error;
};
