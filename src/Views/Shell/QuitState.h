#pragma once

#include "Views/Common/ViewState.h"

#include <QCoro/QCoroTask>

/// Quitting keeps what the user did: edits that wait for their save are stored first, and when the library does not
/// take them, the user is asked before they are lost.
class QuitState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool asks READ asks WRITE setAsks NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    /// Whether the window may close now. If not, the edits are stored, and `mayQuit` follows once they are, or `asks`.
    Q_INVOKABLE bool mayClose();
    /// Whatever is not stored yet: the user lets it go.
    Q_INVOKABLE void quit();

    bool asks() const { return m_step == Step::asking; }
    void setAsks(bool asks);
    QString message() const;

signals:
    /// Close the window again: this time it may.
    void mayQuit();

private:
    enum class Step { editing, storing, asking, quitting };

    QCoro::Task<> store();

    Step m_step = Step::editing;
    /// Whether the library answered every save before the user was asked.
    bool m_hasAnswered = true;
};
