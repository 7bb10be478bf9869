#pragma once

#include "Views/Inspector/Fields/FieldSet.h"

/// The style fields of the open page, in the editor's language scope.
class StyleFields : public FieldSet {
    Q_OBJECT
    QML_ELEMENT

private:
    InspectorField* makeField(const QString& key) override;
};
