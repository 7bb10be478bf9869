#pragma once

#include "Views/Common/ViewState.h"

/// Which face of the inspector column is shown, and which panel suits the selection.
class InspectorColumnState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showsDesign READ showsDesign WRITE setShowsDesign NOTIFY changed)
    Q_PROPERTY(bool hasStyles READ hasStyles NOTIFY changed)
    Q_PROPERTY(bool hasSeveralLanguages READ hasSeveralLanguages NOTIFY changed)
    /// "page", "phone", "text" (the title or a text layer) or "image".
    Q_PROPERTY(QString panel READ panel NOTIFY changed)
    /// Empty unless a layer is selected.
    Q_PROPERTY(QString layerId READ layerId NOTIFY changed)
    Q_PROPERTY(QStringList suggestions READ suggestions CONSTANT)

public:
    bool showsDesign() const;
    void setShowsDesign(bool shows);
    bool hasStyles() const;
    bool hasSeveralLanguages() const;
    QString panel() const;
    QString layerId() const;
    static QStringList suggestions();

signals:
    // Before and after the properties follow a new selection, whose panel starts afresh even if it is of the same kind.
    void panelOutdated();
    void panelReplaced();

private:
    void start() override;
    void followSelection();
};
