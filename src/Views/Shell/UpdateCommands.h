/*
 * Asks the shared updater directly whether a check is possible, but reads the words of the last
 * result from a copy kept here, which start() replaces with each report.
 */
#pragma once

#include "State/Library/Updater.h"
#include "Views/Common/ViewState.h"

/// The menu's check for updates, and what it found.
class UpdateCommands : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isEnabled READ isEnabled CONSTANT)
    Q_PROPERTY(bool canCheck READ canCheck NOTIFY changed)
    Q_PROPERTY(bool showsReport MEMBER m_showsReport NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool hasUpdate READ hasUpdate NOTIFY changed)

public:
    // Declared CONSTANT, so bindings do not follow it: the answer must stay the same.
    bool isEnabled() const { return services().updater.isEnabled(); }
    bool canCheck() const { return services().updater.canCheck(); }
    QString title() const { return m_report.title; }
    QString message() const { return m_report.message; }
    bool hasUpdate() const { return m_report.kind == Updater::Report::Kind::updateAvailable; }

    Q_INVOKABLE void check() { services().updater.checkForUpdates(); }
    Q_INVOKABLE void openDownload() const;

private:
    void start() override;

    Updater::Report m_report;
    // QML can write this through its MEMBER property; the C++ here only raises it.
    bool m_showsReport = false;
};
