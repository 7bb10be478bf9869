#pragma once

#include "Views/Common/ViewState.h"

#include <QPointer>
#include <QQuickWindow>
#include <QRect>
#include <QTimer>

/// Gives a window back the size and place that it had when it was last closed, within the screen that it opens on.
class WindowPlace : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow* target MEMBER m_window REQUIRED)
    /// The window's name among the settings.
    Q_PROPERTY(QString name MEMBER m_name REQUIRED)

public:
    /// Where a window that had the frame `saved` goes in the free `area` of a screen: as large as it was, but no larger
    /// than the area, and never smaller than `minimum`; wholly inside the area, or at its top left if it is too large.
    static QRect fitted(QRect saved, QRect area, QSize minimum);

private:
    void start() override;
    void restore();
    /// Notes the window's frame while it lies on the desktop in its ordinary state.
    void note();
    void remember();
    QString key(const char* part) const { return "window." + m_name + "." + part; }

    QPointer<QQuickWindow> m_window;
    QString m_name;
    std::optional<QRect> m_noted;
    /// A drag moves the window on every frame; the settings file is written once it rests.
    QTimer m_rest;
};
