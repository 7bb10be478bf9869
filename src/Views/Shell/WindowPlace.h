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
    /// Where a window goes in the free `area` of a screen, given the place of its frame's top left and the size of its
    /// content in `saved`, and the margins that its frame adds around the content: as large as it was, but with its
    /// frame no larger than the area, and never smaller than `minimum`; the frame wholly inside the area, or at its top
    /// left if it is too large. The result is again the frame's top left and the content's size.
    static QRect fitted(QRect saved, QRect area, QSize minimum, QMargins frame = {});

private:
    void start() override;
    void restore();
    /// A window manager tells the frame's size only once the window is shown: a window that does not fit with it is
    /// fitted again.
    void fitFrame();
    /// Notes the window's frame while it lies on the desktop in its ordinary state.
    void note();
    void remember();
    QString key(const char* part) const { return "window." + m_name + "." + part; }

    bool eventFilter(QObject* watched, QEvent* event) override;

    QPointer<QQuickWindow> m_window;
    QString m_name;
    bool m_frameFitted = false;
    std::optional<QRect> m_noted;
    /// A drag moves the window on every frame; the settings file is written once it rests.
    QTimer m_rest;
};
