/*
 * Adds a page to the active set: a built-in screen that it lacks, or a named page for an upload.
 * `add` wraps the choice in a `PageMaker`, which `appendPage` calls once the set's current pages
 * have arrived, so duplicates are checked against that list and not the one on screen. The
 * extended list is then saved, the app model reloads and the new page becomes active.
 */
#include "Views/Sheets/Sets/AddPageState.h"

#include "Net/APIClient.h"
#include "State/Library/AppModel.h"
#include "Support/Error.h"
#include "Support/Text.h"

#include <QRegularExpression>

namespace {

using PageMaker = std::function<SetPage(const QList<SetPage>& existing)>;

QList<PageRef> missingBuiltins(const AppModel& app, const QList<SetPage>& pages)
{
    QList<PageRef> missing = app.config().value_or(AppConfig()).pages;
    missing.removeIf([&](const PageRef& builtin) {
        return std::ranges::any_of(pages, [&](const SetPage& page) {
            // A built-in page without a `builtinId` is matched by its own id, so a page with the
            // id "home" still counts as the screen "home".
            return page.source == PageSource::builtin && page.builtinId.value_or(page.id) == builtin.id;
        });
    });
    return missing;
}

QStringList idsOf(const QList<SetPage>& pages)
{
    QStringList ids;
    for (const SetPage& page : pages)
        ids.append(page.id);
    return ids;
}

SetPage builtinPage(const AppModel& app, const QString& id, const QList<SetPage>& existing)
{
    const QList<PageRef> missing = missingBuiltins(app, existing);
    const auto builtin = std::ranges::find(missing, id, &PageRef::id);
    // The screen may have been added since the sheet offered it. Throwing here comes before the
    // save, and `finishAfter` takes `Cancelled` as an end without an error, leaving the sheet
    // open.
    if (builtin == missing.end())
        throw Cancelled();
    return {id, builtin->label, PageSource::builtin, id};
}

// The list is saved whole, so it is read afresh: the one on screen is empty after a failed load.
QCoro::Task<> appendPage(AppModel& app, PageMaker makePage)
{
    const QString set = app.activeSet();
    QList<SetPage> pages = co_await app.client().pages(set);
    pages.append(makePage(pages));
    co_await app.client().savePages(set, pages);
    // Reloading comes before activation, so that the new id is not made active while the model
    // still holds the old list.
    co_await app.loadPages();
    if (app.activeSet() == set)
        app.setActivePage(pages.last().id);
}

} // namespace

QString newPageID(const QString& label, const QStringList& existing)
{
    static const QRegularExpression separators("[^a-z0-9]+");
    const QStringList words = label.toLower().split(separators, Qt::SkipEmptyParts);
    // "Home Screen!" gives "home-screen", or "home-screen-2" if that is taken, then
    // "home-screen-3". A label without ASCII letters or digits falls back to "page".
    const QString base = words.isEmpty() ? "page" : words.join(u'-');
    QString id = base;
    for (int number = 2; existing.contains(id); ++number)
        id = base + '-' + QString::number(number);
    return id;
}

void AddPageState::start()
{
    for (const auto changed : {&AppModel::configChanged, &AppModel::pagesChanged})
        connect(&app(), changed, this, &AddPageState::availableChanged);
    connect(this, &AddPageState::availableChanged, this, &AddPageState::preselectBuiltin);
    follow(app(), &AppModel::configChanged, &AppModel::activeSetChanged);

    if (offersBuiltin())
        m_source = rawValue(PageSource::builtin);
    preselectBuiltin();
}

void AddPageState::preselectBuiltin()
{
    // Only an empty choice is filled, so a reload does not replace what the user picked. With no
    // screen missing, `value(0)` gives a default `PageRef`.
    if (m_builtinId.isEmpty())
        change(m_builtinId, missingBuiltins(app(), app().pages()).value(0).id);
}

bool AddPageState::offersBuiltin() const
{
    return app().canUseBuiltinPages();
}

QVariantList AddPageState::available() const
{
    QVariantList options;
    for (const PageRef& page : missingBuiltins(app(), app().pages()))
        options.append(QVariantMap{{"value", page.id}, {"label", page.label}});
    return options;
}

bool AddPageState::canAdd() const
{
    const std::optional<PageSource> source = pageSource(m_source);
    return (source == PageSource::builtin && !m_builtinId.isEmpty())
        || (source == PageSource::upload && !text::isBlank(m_label));
}

void AddPageState::add()
{
    if (isWorking() || !canAdd())
        return;
    setError({});
    if (pageSource(m_source) == PageSource::builtin) {
        // The maker runs after a wait, when the sheet may be gone, so it holds copies of the id or
        // label and not `this`. `std::cref` keeps the model itself from being copied.
        submit(appendPage(app(), std::bind_front(builtinPage, std::cref(app()), m_builtinId)));
        return;
    }
    submit(appendPage(app(), [label = text::trimSpaces(m_label)](const QList<SetPage>& existing) {
        return SetPage{newPageID(label, idsOf(existing)), label, PageSource::upload};
    }));
}
