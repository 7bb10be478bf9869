/*
 * Lists the texts of a built-in screen and overlays the values typed so far. The entries are
 * copied from the editor, while typed values are looked up there on each read.
 */
#include "Views/Inspector/Panels/ScreenTextsState.h"

#include "State/Editor/EditorModel.h"

void ScreenTextsState::start()
{
    follow(editor(), &EditorModel::screenValuesChanged);
    connect(&editor(), &EditorModel::screenTextsChanged, this, &ScreenTextsState::adoptEntries);
    // The connection covers later changes only, so texts that are already there are adopted now.
    adoptEntries();
}

void ScreenTextsState::adoptEntries()
{
    const QList<ScreenTextEntry> entries = editor().screenTexts().value_or(ScreenTextsResponse()).entries;
    // `exchange` stores the new entries and returns the old ones, so an equal list emits nothing.
    if (std::exchange(m_entries, entries) == entries)
        return;
    emit entriesChanged();
    emit changed();
}

QString ScreenTextsState::valueOf(const ScreenTextEntry& entry) const
{
    return editor().screenValues().value(entry.key, entry.value);
}

QVariantList ScreenTextsState::entries() const
{
    QVariantList matches;
    for (const ScreenTextEntry& entry : m_entries) {
        // A match in the key, the designed text or the present text is enough; a blank filter
        // keeps every entry.
        if (!QStringList{entry.key, entry.value, valueOf(entry)}
                 .filter(m_filter.trimmed(), Qt::CaseInsensitive)
                 .empty())
            matches.append(QVariantMap{{"key", entry.key}, {"text", entry.value}});
    }
    return matches;
}

QVariantMap ScreenTextsState::values() const
{
    QVariantMap values;
    for (const ScreenTextEntry& entry : m_entries)
        values.insert(entry.key, valueOf(entry));
    return values;
}

bool ScreenTextsState::hasChanges() const
{
    return std::ranges::any_of(m_entries, [this](const auto& entry) { return valueOf(entry) != entry.value; });
}

void ScreenTextsState::setValue(const QString& key, const QString& text)
{
    editor().setScreenValue(key, text);
}

void ScreenTextsState::reset()
{
    editor().resetScreenTexts();
}
