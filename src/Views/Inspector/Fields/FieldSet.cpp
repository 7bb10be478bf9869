#include "Views/Inspector/Fields/FieldSet.h"

#include "State/Editor/EditorModel.h"
#include "State/Library/AppModel.h"

void FieldSet::start()
{
    follow(editor(), &EditorModel::stylesChanged, &EditorModel::styleScopeChanged);
    follow(app(), &AppModel::activePageChanged, &AppModel::activeLocaleChanged, &AppModel::osChanged);
}

QSizeF FieldSet::canvas() const
{
    return compositeSize(app().os());
}

InspectorField* FieldSet::field(const QString& key)
{
    InspectorField*& field = m_fields[key];
    if (field)
        return field;
    field = makeField(key);
    if (field)
        connect(this, &ViewState::changed, field, &InspectorField::changed);
    return field;
}
