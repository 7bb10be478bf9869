/*
 * Offers the style properties of the open page, which come from two sources: the style shared by
 * all languages and the one that the language on show has for itself. The editor's scope decides
 * which of them a field stands for. Scope, page and language are looked up at each call, so a
 * field only has to be told to read again.
 */
#include "Views/Inspector/Fields/StyleFields.h"

#include "State/Editor/EditorModel.h"
#include "State/Library/AppModel.h"

namespace {

class PageStyleField : public InspectorField {
public:
    PageStyleField(StyleField field, AppModel& app, EditorModel& editor, QObject* parent)
        : InspectorField(editor, parent)
        , m_field(field)
        , m_app(app)
    {
    }

    // In the shared scope a value of the language's own does not count, as `reset` would not take
    // it back.
    bool isOverridden() const override { return (isShared() ? shared() : languagesOwn())[m_field].has_value(); }
    bool isMasked() const override { return isShared() && languagesOwn()[m_field]; }

private:
    /// A masked control shows the value that it changes; with the language's own it would not move.
    QJsonValue read() const override
    {
        // With a shared angle of 90 and an own one of 45, this gives 90 in the shared scope and 45
        // in the language's.
        return ResolvedStyle::resolve(shared(), isShared() ? KesmoStyle() : languagesOwn())[m_field];
    }

    void write(const QJsonValue& value) override { editor().setStyle(m_field, value); }
    void clear() override { editor().setStyle(m_field, std::nullopt); }

    std::optional<Target> target() const override
    {
        const std::optional<PageTarget> page = PageTarget::active(m_app);
        return page ? std::optional(Target{*page, editor().styleScope()}) : std::nullopt;
    }

    std::function<void(const QJsonValue&)> writerTo(const Target& target) const override
    {
        // Names the page and scope captured at the time, where `write` uses those of the moment.
        return [&editor = editor(), target, field = m_field](const QJsonValue& value) {
            editor.setStyleOf(target.page, target.scope, field, value);
        };
    }

    bool isShared() const { return editor().styleScope() == StyleScope::all; }
    QString page() const { return m_app.activePage().value_or(""); }
    KesmoStyle shared() const { return editor().pageStyle(page()); }
    KesmoStyle languagesOwn() const { return editor().localeStyle(page(), m_app.activeLocale()); }

    StyleField m_field;
    AppModel& m_app;
};

} // namespace

InspectorField* StyleFields::makeField(const QString& key)
{
    const std::optional<StyleField> field = styleField(key);
    return field ? new PageStyleField(*field, app(), editor(), this) : nullptr;
}
