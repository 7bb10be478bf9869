#pragma once

#include "Views/Common/ViewState.h"

/// Whether style edits go to every language of the set or only to the one being edited.
class LanguageScopeState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isShared READ isShared WRITE setShared NOTIFY changed)
    Q_PROPERTY(QString language READ language NOTIFY changed)

public:
    bool isShared() const;
    void setShared(bool isShared);
    QString language() const;

private:
    void start() override;
};
