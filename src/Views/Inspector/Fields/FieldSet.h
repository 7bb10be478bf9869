#pragma once

#include "State/Editor/PageTarget.h"
#include "Views/Common/ViewState.h"
#include "Views/Inspector/Fields/InspectorField.h"

#include <QHash>
#include <QSizeF>

/// The properties of one thing on the open page, by the keys under which they are stored.
class FieldSet : public ViewState {
    Q_OBJECT
    QML_ANONYMOUS
    /// In composite pixels: what the ranges of positions and widths are measured by.
    Q_PROPERTY(QSizeF canvas READ canvas NOTIFY changed)

public:
    QSizeF canvas() const;

    /// The page whose properties these are, as long as it is on show.
    std::optional<PageTarget> activePage() const;

    /// Always the same object for one key; null for an unknown one.
    Q_INVOKABLE InspectorField* field(const QString& key);

signals:
    /// Each field follows it with its own `retargeted`.
    void retargeted();

private:
    void start() override;
    void retarget();
    virtual InspectorField* makeField(const QString& key) = 0;

    QHash<QString, InspectorField*> m_fields;
};
