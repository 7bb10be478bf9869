/*
 * Lists the sets, pages and apps for the sidebar and carries out what its menus ask. The getters
 * read the models afresh, while updates of a set and edits of a page list run as coroutines that
 * store the change through the client and then reload, so that the models' signals bring the new
 * state back to the lists. These are started through reportFailure(), which turns an exception
 * into the error message.
 */
#include "Views/Shell/SidebarState.h"

#include "State/Editor/EditorModel.h"
#include "State/Generation/GenerationModel.h"
#include "State/Library/AppModel.h"
#include "Support/Async.h"
#include "Support/Text.h"
#include "Support/Wording.h"

void SidebarState::start()
{
    // The lists have a signal of their own, so that a mere change of selection doesn't rebuild
    // them; following that signal also renews the properties that hang on `changed`.
    for (const auto changed : {&AppModel::configChanged, &AppModel::activeAppChanged, &AppModel::pagesChanged})
        connect(&app(), changed, this, &SidebarState::listsChanged);
    follow(*this, &SidebarState::listsChanged);
    follow(app(), &AppModel::activeSetChanged, &AppModel::activePageChanged, &AppModel::workspaceChanged);
    follow(services().generation, &GenerationModel::availabilityChanged);
    follow(editor(), &EditorModel::stylesChanged);
}

QVariantList SidebarState::sets() const
{
    QVariantList rows;
    for (const KesmoSet& set : app().setsInActiveApp()) {
        const qsizetype count = app().config()->localesForSet(set.id).size();
        rows.append(QVariantMap{
            {"id", set.id},
            {"name", set.name},
            {"appId", set.appId.value_or("")},
            {"languageCount", count},
            {"languageTip", text::counted(count, "language")},
        });
    }
    return rows;
}

QVariantList SidebarState::pages() const
{
    QVariantList rows;
    for (const SetPage& page : app().pages())
        rows.append(QVariantMap{{"id", page.id}, {"label", page.label}, {"source", rawValue(page.source)}});
    return rows;
}

QVariantList SidebarState::apps() const
{
    QVariantList rows;
    for (const AppSummary& summary : app().apps())
        rows.append(QVariantMap{{"appId", summary.appId}, {"name", summary.name}});
    return rows;
}

bool SidebarState::canDeleteSets() const
{
    // Counts the sets of all apps, not just the active one: with one set left in the library the
    // answer is false, with two it is true.
    return app().config() && app().config()->sets.size() > 1;
}

int SidebarState::storeScreenshotCount() const
{
    const auto summary = app().activeAppSummary();
    return summary ? int(summary->screenshots.size()) : 0;
}

QString SidebarState::activeSet() const
{
    return app().activeSet();
}

void SidebarState::setActiveSet(const QString& id)
{
    app().setActiveSet(id);
}

QString SidebarState::activePage() const
{
    return app().activePage().value_or("");
}

void SidebarState::setActivePage(const QString& id)
{
    app().setActivePage(id);
}

bool SidebarState::isShowingAppStore() const
{
    return app().isShowingAppStore();
}

void SidebarState::showAppStore()
{
    app().setActiveSet(appStoreSetId);
}

bool SidebarState::showsPages() const
{
    return app().workspace() == Workspace::editor;
}

bool SidebarState::showsLayers() const
{
    return showsPages() && app().activePage() && !isShowingAppStore();
}

QString SidebarState::newSetTip() const
{
    const auto summary = app().activeAppSummary();
    return "New set in " + (summary ? summary->name : "Unassigned") + "  " + wording::commandKey + "+N";
}

bool SidebarState::canAddPage() const
{
    return app().activeSetSummary().has_value();
}

QString SidebarState::addPageTip() const
{
    return "Add a page to “" + app().activeSetName() + "”";
}

bool SidebarState::canUpdateFromCode() const
{
    return services().generation.canGenerate();
}

bool SidebarState::canShareBackground() const
{
    return app().pages().size() > 1 && editor().styles();
}

void SidebarState::renameSet(const QString& id, const QString& name)
{
    if (const QString trimmed = text::trimSpaces(name); !trimmed.isEmpty())
        reportFailure(updateSet(id, {.name = trimmed}));
}

void SidebarState::moveSet(const QString& id, const QString& appId)
{
    reportFailure(updateSet(id, {.appId = appId}));
}

void SidebarState::detachSet(const QString& id)
{
    // Names appId but gives it no value, whereas renameSet() doesn't name the field at all.
    reportFailure(updateSet(id, {.appId = std::optional<QString>()}));
}

void SidebarState::deleteSet(const QString& id)
{
    reportFailure(app().deleteSet(id));
}

void SidebarState::updateFromCode(const QString& id)
{
    openUpdate(id);
}

void SidebarState::renamePage(const QString& id, const QString& label)
{
    const QString trimmed = text::trimSpaces(label);
    if (trimmed.isEmpty())
        return;
    // The edit runs only after editPages() has waited and fetched the list, so it holds its own
    // copies of the texts; a page gone by then is passed over.
    reportFailure(editPages([id, trimmed](QList<SetPage>& pages) {
        if (const auto page = std::ranges::find(pages, id, &SetPage::id); page != pages.end())
            page->label = trimmed;
    }));
}

void SidebarState::shareBackground(const QString& id)
{
    editor().copyBackgroundToAllPages(id);
}

void SidebarState::removePage(const QString& id)
{
    // With two pages and the removal of both queued, the first leaves one page, and the second
    // finds a size of 1 and removes nothing.
    reportFailure(editPages([id](QList<SetPage>& pages) {
        // An earlier removal may have left this page as the last one.
        if (pages.size() > 1)
            pages.removeIf([&](const SetPage& page) { return page.id == id; });
    }));
}

QCoro::Task<> SidebarState::reportFailure(QCoro::Task<> work)
{
    try {
        co_await whileAlive(this, std::move(work));
    } catch (const std::exception& error) {
        change(m_errorMessage, describe(error));
    }
}

// Takes its arguments by value, since the coroutine may go on after the caller's references have
// ended.
QCoro::Task<> SidebarState::updateSet(QString id, SetChanges changes)
{
    co_await whileAlive(this, services().client.updateSet(id, changes));
    co_await app().refreshConfig();
}

QCoro::Task<> SidebarState::openUpdate(QString id)
{
    app().setActiveSet(id);
    co_await whileAlive(this, app().loadPages());
    // The user may have chosen another set while the pages were loading, and then the update isn't
    // opened.
    if (app().activeSet() == id)
        services().generation.openUpdate();
}

// Edits take turns and start from the stored list: the one on screen may not show the previous edit yet, or may still
// be that of the previous set.
QCoro::Task<> SidebarState::editPages(PageEdit edit)
{
    // Read before the first wait, so that the edit goes to the set that was active when it was
    // asked for.
    const QString set = app().activeSet();
    const Completion<> ended;
    // Passes the turn on however this coroutine ends, also by an exception; otherwise the next
    // edit would wait for good.
    const auto giveTurn = qScopeGuard([ended] { ended.resolve(); });
    // Takes the previous edit's completion and leaves its own in one step: of three quick edits,
    // the second waits for the first and the third for the second.
    if (const auto previous = std::exchange(m_lastPageEdit, ended))
        co_await whileAlive(this, previous->wait());

    QList<SetPage> pages = co_await whileAlive(this, services().client.pages(set));
    edit(pages);
    co_await whileAlive(this, services().client.savePages(set, pages));
    co_await app().loadPages();
}
