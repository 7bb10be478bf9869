#pragma once

#include "Views/Canvas/Preview/PreviewState.h"
#include "Views/Common/ViewState.h"

#include <QTimer>

/// Keeps the preview page showing what the models hold, and stores the boxes that it reports.
class PreviewCoordinator : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double boxHeight MEMBER m_boxHeight NOTIFY changed)

public:
    /// Opens the library to a `WebEngineProfile`, and the host to a `WebChannel`.
    Q_INVOKABLE void serve(QObject* profile, QObject* channel);
    /// Loads the page, which gets the whole state once it is ready.
    Q_INVOKABLE void load();

signals:
    void pageRequested(const QString& html, const QUrl& baseUrl);
    void scriptRequested(const QString& script);

private:
    void start() override;
    std::optional<PreviewState> currentState() const;
    void apply();

    double m_boxHeight = 0;
    bool m_isReady = false;
    std::optional<PreviewState> m_applied;
    /// One edit changes several fields; the page gets them together.
    QTimer m_applySoon;
};
