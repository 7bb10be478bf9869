#include "State/Library/AppModel.h"

#include "Net/APIClient.h"
#include "Net/ImageStore.h"
#include "Support/Async.h"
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

template <typename T>
void AppModel::change(T& member, const T& value, void (AppModel::*changed)())
{
    if (std::exchange(member, value) != value)
        emit(this->*changed)();
}

void AppModel::setWorkspace(Workspace workspace)
{
    m_settings.setString(workspaceKey, rawValue(workspace));
    change(m_workspace, workspace, &AppModel::workspaceChanged);
}

void AppModel::setOs(DeviceOS os)
{
    m_settings.setString(osKey, rawValue(os));
    change(m_os, os, &AppModel::osChanged);
}

void AppModel::setTheme(ThemeName theme)
{
    m_settings.setString(themeKey, rawValue(theme));
    change(m_theme, theme, &AppModel::themeChanged);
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
    change(m_isCreatingSet, isCreating, &AppModel::isCreatingSetChanged);
}

void AppModel::bumpRenderVersion()
{
    m_images.drop();
    change(m_renderVersion, m_renderVersion + 1, &AppModel::renderVersionChanged);
}

QCoro::Task<> AppModel::reconnect()
{
    using enum ConnectionState::Phase;

    change(m_connection, {connecting}, &AppModel::connectionChanged);
    try {
        co_await whileAlive(this, m_client.open());
        co_await readConfig();
    } catch (const std::exception& error) {
        change(m_connection, {offline, describe(error)}, &AppModel::connectionChanged);
        co_return;
    }
    co_await loadPages();
    change(m_connection, {online}, &AppModel::connectionChanged);
}

QCoro::Task<> AppModel::refreshConfig()
{
    if (co_await attempt(readConfig()))
        co_await loadPages();
}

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

    const QList<SetPage> pages = reply.value_or(QList<SetPage>());
    const bool havePagesChanged = std::exchange(m_pages, pages) != pages;
    const bool hasSetChanged = assign(clamped(m_selection));
    if (havePagesChanged)
        emit pagesChanged();
    if (hasSetChanged)
        co_await loadPages();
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
    if (isShowingAppStore()) {
        selection = clamped(selection);
    } else if (!sets.isEmpty()) {
        selection.set = sets.first().id;
        selection = clamped(selection);
    }
    select(selection);
}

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
    return hasSetChanged;
}

void AppModel::select(const Selection& selection)
{
    if (assign(selection))
        loadPages();
}

Selection AppModel::clamped(const Selection& selection) const
{
    return m_config ? clampSelection(selection, *m_config, m_pages) : selection;
}
