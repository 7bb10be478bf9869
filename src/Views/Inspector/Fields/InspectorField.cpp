/*
 * Turns the edits of a control into stored values and undo steps, and keeps a number being typed
 * together with the place it was meant for. Checkpoints come before the write, so that undo leads
 * back to the state before the edit.
 */
#include "Views/Inspector/Fields/InspectorField.h"

#include "State/Editor/EditorModel.h"

#include <cmath>

namespace {

// Numbers are rounded to two decimals, 1.234 to 1.23, so that tiny differences do not count as
// edits.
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

// The derived part is already gone here, so only the writer kept in `m_typed` may be used, not the
// virtual methods.
InspectorField::~InspectorField()
{
    // As when the panel goes because another page was chosen.
    storeTyped();
}

void InspectorField::adjust(const QVariant& value)
{
    // The keyboard may leave only after another page was chosen, and the number typed is then confirmed for it.
    if (m_typed && target() != m_typed->target) {
        // Stores what `holdTyped` kept; the value passed in is ignored.
        storeTyped();
        return;
    }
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

void InspectorField::holdTyped(const QVariant& value)
{
    if (!m_typed) {
        const std::optional<Target> where = target();
        if (!where || !exists())
            return;
        // The place is fixed by the first call; later ones replace only the value.
        m_typed = Typed{*where, writerTo(*where), std::nullopt};
    }
    m_typed->value = value.isValid() ? std::optional(storedForm(value)) : std::nullopt;
}

void InspectorField::dropTyped()
{
    m_typed.reset();
}

void InspectorField::storeTyped()
{
    // Emptied before the write, so that signals caused by the write cannot store the number twice.
    if (const std::optional<Typed> typed = std::exchange(m_typed, std::nullopt); typed && typed->value)
        typed->write(*typed->value);
}
