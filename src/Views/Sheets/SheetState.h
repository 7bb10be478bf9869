#pragma once

#include "Views/Common/ViewState.h"

#include <QCoro/QCoroTask>

#include <functional>

/// The state of a sheet with one main action, which closes the sheet when it succeeds and shows why when it fails.
class SheetState : public ViewState {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY changed)
    Q_PROPERTY(QString error READ error WRITE setError NOTIFY changed)

public:
    bool isWorking() const { return m_isWorking; }
    QString error() const { return m_error; }
    void setError(const QString& error) { change(m_error, error); }

signals:
    /// The sheet is to close.
    void finished();

protected:
    void setWorking(bool isWorking) { change(m_isWorking, isWorking); }

    /// Waits for `work`, closes the sheet and runs `next`. Both go on if the user closes the sheet first, so neither
    /// may use this object.
    QCoro::Task<> finishAfter(QCoro::Task<> work, std::function<void()> next = {});
    /// The same for the main action, which the sheet shows as under way.
    QCoro::Task<> submit(QCoro::Task<> work, std::function<void()> next = {});

private:
    bool m_isWorking = false;
    QString m_error;
};
