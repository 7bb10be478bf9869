/*
 * Keeps one field object for each known key and tells these objects when to read again. A change
 * of style only passes on `changed`, while a new set, page, language, os or scope goes through
 * `retarget`, which first stores half-typed numbers where they were typed.
 */
#include "Views/Inspector/Fields/FieldSet.h"

#include "State/Editor/EditorModel.h"
#include "State/Library/AppModel.h"

void FieldSet::start()
{
    // Other writers change the styles too, as the fit and a generation do: that only changes what the fields show.
    follow(editor(), &EditorModel::stylesChanged);
    for (const auto signal : {&AppModel::activeSetChanged, &AppModel::activePageChanged, &AppModel::activeLocaleChanged,
                              &AppModel::osChanged})
        connect(&app(), signal, this, &FieldSet::retarget);
    connect(&editor(), &EditorModel::styleScopeChanged, this, &FieldSet::retarget);
}

void FieldSet::retarget()
{
    for (InspectorField* const field : std::as_const(m_fields)) {
        // An unknown key leaves a null entry in the hash.
        if (field)
            field->storeTyped();
    }
    emit changed();
    emit retargeted();
}

std::optional<PageTarget> FieldSet::activePage() const
{
    return PageTarget::active(app());
}

QSizeF FieldSet::canvas() const
{
    return compositeSize(app().os());
}

InspectorField* FieldSet::field(const QString& key)
{
    // A reference into the hash: `makeField` must not add entries to `m_fields`, as a rehash would
    // leave it dangling.
    InspectorField*& field = m_fields[key];
    if (field)
        return field;
    field = makeField(key);
    if (field) {
        connect(this, &ViewState::changed, field, &InspectorField::changed);
        connect(this, &FieldSet::retargeted, field, &InspectorField::retargeted);
    }
    return field;
}
