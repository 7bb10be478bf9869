/*
 * Holds the selection, the view choices and a copy of the library's configuration and pages, and
 * announces changes by signals. The setters of the selection go through select, which stores it
 * with assign and starts a page load when the set changed; loadPages then clamps the selection and
 * assigns it again. reconnect opens the client and reads the configuration before the pages,
 * because the clamp does nothing without a configuration. Reads are numbered when they start, so a
 * late reply does not overwrite a newer one.
 */
#include "State/Library/AppModel.h"

#include "Net/APIClient.h"
#include "Net/ImageStore.h"
#include "Support/Async.h"
#include "Support/Change.h"
#include "Support/Settings.h"

namespace {

const QString workspaceKey = "workspace";
const QString osKey = "os";
const QString themeKey = "theme";
const QString appKey = "active.app";
const QString setKey = "active.set";
const QString pageKey = "active.page";
const QString localeKey = "active.locale";

} // namespace

// A missing or unknown stored value falls back to the member's default. The selection is restored
// as stored, since there is no configuration yet to clamp it against.
AppModel::AppModel(APIClient& client, ImageStore& images, Settings& settings, QObject* parent)
    : QObject(parent)
    , m_client(client)
    , m_images(images)
    , m_settings(settings)
{
    setWorkspace(settings.string(workspaceKey) == rawValue(Workspace::editor) ? Workspace::editor : m_workspace);
    setOs(deviceOS(settings.string(osKey).value_or("")).value_or(m_os));
    setTheme(themeName(settings.string(themeKey).value_or("")).value_or(m_theme));
    select({.app = settings.string(appKey),
            .set = settings.string(setKey).value_or(m_selection.set),
            .page = settings.string(pageKey),
            .locale = settings.string(localeKey).value_or(m_selection.locale)});
}

void AppModel::setConnection(const ConnectionState& connection)
{
    if (change(m_connection, connection))
        emit connectionChanged();
}

void AppModel::setWorkspace(Workspace workspace)
{
    m_settings.setString(workspaceKey, rawValue(workspace));
    if (change(m_workspace, workspace))
        emit workspaceChanged();
}

void AppModel::setOs(DeviceOS os)
{
    m_settings.setString(osKey, rawValue(os));
    if (change(m_os, os))
        emit osChanged();
}

void AppModel::setTheme(ThemeName theme)
{
    m_settings.setString(themeKey, rawValue(theme));
    if (change(m_theme, theme))
        emit themeChanged();
}

void AppModel::setActiveApp(const std::optional<QString>& appId)
{
    select({appId, activeSet(), activePage(), activeLocale()});
}

void AppModel::setActiveSet(const QString& id)
{
    select({activeApp(), id, activePage(), activeLocale()});
}

void AppModel::setActivePage(const std::optional<QString>& id)
{
    select({activeApp(), activeSet(), id, activeLocale()});
}

void AppModel::setActiveLocale(const QString& code)
{
    select({activeApp(), activeSet(), activePage(), code});
}

void AppModel::setCreatingSet(bool isCreating)
{
    if (change(m_isCreatingSet, isCreating))
        emit isCreatingSetChanged();
}

void AppModel::bumpRenderVersion()
{
    m_images.drop();
    ++m_renderVersion;
    emit renderVersionChanged();
}

QCoro::Task<> AppModel::reconnect()
{
    using enum ConnectionState::Phase;

    if (m_connection.phase == waiting)
        co_return;
    setConnection({connecting});
    try {
        co_await whileAlive(this, m_client.open());
        co_await readConfig();
    } catch (const std::exception& error) {
        setConnection({offline, describe(error)});
        co_return;
    }
    // A failed page read counts as an empty list, so it does not make the connection offline, as a
    // failure to open or to read the configuration does.
    co_await loadPages();
    setConnection({online});
}

void AppModel::waitForEarlier(std::function<void()> end)
{
    // Kept before the phase changes, as a handler of the signal may call endEarlier right away.
    m_endEarlier = std::move(end);
    setConnection({ConnectionState::Phase::waiting});
}

void AppModel::endEarlier()
{
    if (m_endEarlier)
        m_endEarlier();
}

void AppModel::earlierEnded()
{
    if (m_connection.phase != ConnectionState::Phase::waiting)
        return;
    m_endEarlier = {};
    // reconnect returns at once while the phase is waiting, so the phase has to change first.
    setConnection({ConnectionState::Phase::connecting});
    reconnect();
}

QCoro::Task<> AppModel::refreshConfig()
{
    if (co_await attempt(readConfig()))
        co_await loadPages();
}

// Replies can overtake each other: if read 2 is applied before read 1 answers, accept(1) leaves
// applied at 2 and returns false, and the older configuration is dropped. A failure is thrown
// before anything is replaced.
QCoro::Task<> AppModel::readConfig()
{
    const int read = ++m_configReads.started;
    const AppConfig config = co_await whileAlive(this, m_client.config());
    if (m_configReads.accept(read)) {
        m_config = config;
        emit configChanged();
    }
}

QCoro::Task<> AppModel::loadPages()
{
    const QString set = activeSet();
    const int read = ++m_pageReads.started;
    const auto reply = co_await whileAlive(this, attempt(m_client.pages(set)));
    if (set != activeSet() || !m_pageReads.accept(read))
        co_return;

    // Taken before m_pagesSet changes, which arePagesLoaded compares. It forces the signal even
    // when the list is equal: a set without pages must still wake pagesLoaded.
    const bool wereLoading = !arePagesLoaded();
    m_pagesSet = set;
    const bool havePagesChanged = change(m_pages, reply.value_or(QList<SetPage>())) || wereLoading;
    // Assigned before pagesChanged goes out, so that its handlers see the selection already
    // clamped to the new list. If the clamp moved to another set, these pages are not that set's,
    // and the load runs again.
    const bool hasSetChanged = assign(clamped(m_selection));
    if (havePagesChanged)
        emit pagesChanged();
    if (hasSetChanged)
        co_await loadPages();
}

QCoro::Task<> AppModel::pagesLoaded(QString set)
{
    // Either signal only wakes the loop, which then checks again: assign also emits pagesChanged
    // when a change of set hides the old pages.
    while (!arePagesLoaded() && activeSet() == set) {
        const Completion<> changed;
        const QMetaObject::Connection connections[] = {
            connect(this, &AppModel::pagesChanged, this, [changed] { changed.resolve(); }),
            connect(this, &AppModel::activeSetChanged, this, [changed] { changed.resolve(); }),
        };
        co_await whileAlive(this, changed.wait());
        for (const QMetaObject::Connection& connection : connections)
            disconnect(connection);
    }
}

const QList<SetPage>& AppModel::pages() const
{
    static const QList<SetPage> none;
    return arePagesLoaded() ? m_pages : none;
}

void AppModel::selectApp(const std::optional<QString>& appId)
{
    const AppConfig config = m_config.value_or(AppConfig());
    const QStringList platforms = config.findApp(appId).value_or(AppSummary()).platforms.value_or(QStringList());
    if (platforms.size() == 1)
        setOs(deviceOS(platforms.first()).value_or(m_os));

    Selection selection = m_selection;
    selection.app = appId;
    const QList<KesmoSet> sets = config.setsOf(appId);
    // An app without sets leaves the former set selected and unclamped, unless the store is on
    // show.
    if (isShowingAppStore()) {
        selection = clamped(selection);
    } else if (!sets.isEmpty()) {
        selection.set = sets.first().id;
        selection = clamped(selection);
    }
    select(selection);
}

// pagesChanged can go out here because pages() depends on the active set. With A's pages loaded,
// going from A to B hides them and going back shows them, so both signal; from B to C pages() is
// empty before and after, so nothing is sent.
bool AppModel::assign(const Selection& selection)
{
    const Selection old = std::exchange(m_selection, selection);
    const bool hasSetChanged = selection.set != old.set;
    m_settings.setString(appKey, selection.app);
    if (hasSetChanged)
        m_settings.setString(setKey, selection.set);
    m_settings.setString(pageKey, selection.page);
    m_settings.setString(localeKey, selection.locale);

    if (selection.app != old.app)
        emit activeAppChanged();
    if (hasSetChanged)
        emit activeSetChanged();
    if (selection.page != old.page)
        emit activePageChanged();
    if (selection.locale != old.locale)
        emit activeLocaleChanged();
    // The pages on show are those of the set, if they are loaded already: the previous set's, or none.
    if (hasSetChanged && (m_pagesSet == old.set || m_pagesSet == selection.set) && !m_pages.isEmpty())
        emit pagesChanged();
    return hasSetChanged;
}

// The load is not awaited: a QCoro task starts at once and runs on without its owner.
void AppModel::select(const Selection& selection)
{
    if (assign(selection))
        loadPages();
}

Selection AppModel::clamped(const Selection& selection) const
{
    return m_config ? clampSelection(selection, *m_config, m_pages) : selection;
}
