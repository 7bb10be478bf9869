#pragma once

#include "App/Application.h"
#include "App/DesktopDialogs.h"
#include "Local/LocalURLProtocol.h"
#include "Support/Settings.h"

#include <QTemporaryDir>

/// The whole application on a workbench's backend, with settings of its own.
class BenchWindow : private LocalURLProtocol {
public:
    explicit BenchWindow(LocalBackend& backend);

    Services& services() { return m_application.services(); }
    /// Throws when the window cannot be loaded.
    QQuickWindow& show();

    /// How often the application and its preview have asked for a path.
    int requestCount(const QString& path) const { return m_requestCounts.value(path); }

protected:
    QCoro::Task<Response> send(Request request) override;

private:
    QMap<QString, int> m_requestCounts;
    QTemporaryDir m_folder;
    Settings m_settings{m_folder.filePath("settings.ini")};
    DesktopDialogs m_dialogs;
    Application m_application;
};

/// Waits until the condition holds, looking often, and throws when it does not within a minute.
QCoro::Task<> until(std::function<bool()> condition);
