#pragma once

#include "Views/Common/ViewState.h"

#include <QCoro/QCoroTask>
#include <QSizeF>

/// What the editor shows around the page, and how large the page and the inspector column are.
class EditorViewState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    /// The store's own set is shown, which cannot be edited.
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY changed)
    Q_PROPERTY(QString lockedMessage READ lockedMessage NOTIFY changed)
    /// Of the button that leads out of the locked set; empty when the app has no other.
    Q_PROPERTY(QString openSetTitle READ openSetTitle NOTIFY changed)
    Q_PROPERTY(bool hasPage READ hasPage NOTIFY changed)
    /// The preview and its fonts wait for this, so that they cost nothing when the application starts in the gallery.
    Q_PROPERTY(bool hasBeenShown MEMBER m_hasBeenShown NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(bool statusIsError READ statusIsError NOTIFY changed)
    /// What the measuring report says when the page on show, as stored, ends its title in "…"; empty otherwise.
    Q_PROPERTY(QString titleNotice MEMBER m_titleNotice NOTIFY changed)
    Q_PROPERTY(double inspectorWidth READ inspectorWidth NOTIFY changed)
    Q_PROPERTY(QSizeF canvasArea MEMBER m_canvasArea NOTIFY previewSizeChanged)
    Q_PROPERTY(QSizeF previewSize READ previewSize NOTIFY previewSizeChanged)

public:
    bool isLocked() const;
    QString lockedMessage() const;
    QString openSetTitle() const;
    bool hasPage() const;
    QString status() const;
    bool statusIsError() const;
    double inspectorWidth() const;
    QSizeF previewSize() const;

    Q_INVOKABLE void openFirstSet();
    /// `translation` is how far the column's edge has been dragged to the right.
    Q_INVOKABLE void dragInspector(double translation);
    Q_INVOKABLE void endInspectorDrag();

signals:
    void previewSizeChanged();

private:
    void start() override;
    void followWorkspace();
    /// For another page, language, platform or appearance: what was said of the last one no longer holds.
    void followPage();
    QCoro::Task<> measureTitle();
    double storedInspectorWidth() const;

    bool m_hasBeenShown = false;
    QSizeF m_canvasArea{0, 0};
    std::optional<double> m_dragWidth;
    QString m_titleNotice;
    int m_measurements = 0;
};
