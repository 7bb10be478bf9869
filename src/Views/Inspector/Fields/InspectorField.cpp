#include "Views/Inspector/Fields/InspectorField.h"

#include "State/Editor/EditorModel.h"

#include <cmath>

namespace {

QJsonValue storedForm(const QVariant& value)
{
    const QJsonValue json = QJsonValue::fromVariant(value);
    return json.isDouble() ? std::round(json.toDouble() * 100) / 100 : json;
}

} // namespace

InspectorField::InspectorField(EditorModel& editor, QObject* parent)
    : QObject(parent)
    , m_editor(editor)
{
}

void InspectorField::adjust(const QVariant& value)
{
    if (const QJsonValue stored = storedForm(value); exists() && stored != read()) {
        m_editor.checkpointIfIdle();
        write(stored);
    }
}

void InspectorField::choose(const QVariant& value)
{
    if (const QJsonValue stored = storedForm(value); exists() && stored != read()) {
        m_editor.checkpoint();
        write(stored);
    }
}

void InspectorField::reset()
{
    if (isOverridden()) {
        m_editor.checkpoint();
        clear();
    }
}
