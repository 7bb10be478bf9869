#pragma once

#include "Views/Common/ViewState.h"

#include <QCoro/QCoroTask>

/// What the main window shows around its two workspaces. Starting it opens the library.
class ShellState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(bool isConnecting READ isConnecting NOTIFY changed)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY changed)
    Q_PROPERTY(bool isWaitingForEarlier READ isWaitingForEarlier NOTIFY changed)
    Q_PROPERTY(QString offlineMessage READ offlineMessage NOTIFY changed)
    // The three choices, by their raw values.
    Q_PROPERTY(QString workspace READ workspace WRITE setWorkspace NOTIFY changed)
    Q_PROPERTY(QString os READ os WRITE setOs NOTIFY changed)
    Q_PROPERTY(QString theme READ theme WRITE setTheme NOTIFY changed)
    Q_PROPERTY(bool showsSidebar MEMBER m_showsSidebar NOTIFY changed)
    Q_PROPERTY(bool showsInspector READ showsInspector WRITE setShowsInspector NOTIFY changed)
    Q_PROPERTY(bool showsGenerateSheet READ showsGenerateSheet WRITE setShowsGenerateSheet NOTIFY sheetChanged)
    Q_PROPERTY(bool showsGenerationPanel READ showsGenerationPanel NOTIFY changed)

public:
    QString title() const;
    QString subtitle() const;
    bool isConnecting() const;
    bool isOnline() const;
    /// An earlier Drovik that the user quit still stores what it has in the library.
    bool isWaitingForEarlier() const;
    QString offlineMessage() const;

    QString workspace() const;
    void setWorkspace(const QString& workspace);
    QString os() const;
    void setOs(const QString& os);
    QString theme() const;
    void setTheme(const QString& theme);
    bool showsInspector() const;
    void setShowsInspector(bool shows);
    bool showsGenerateSheet() const;
    void setShowsGenerateSheet(bool shows);
    bool showsGenerationPanel() const;

    Q_INVOKABLE void reconnect();
    Q_INVOKABLE void endEarlier();

signals:
    /// Apart from `changed`, which the sheet can cause while it is being made.
    void sheetChanged();

private:
    void start() override;
    void followJob();
    QCoro::Task<> openLibrary();

    bool m_showsSidebar = true;
};
