#pragma once

#include "Net/Platform.h"
#include "State/Library/ConnectionState.h"
#include "State/Library/Selection.h"
#include "State/Library/Workspace.h"

#include "State/Library/Uploads.h"
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QMap>

#include <QObject>
#include <QUrl>

class APIClient;
class ImageStore;
class Settings;

/// The window's central state: the open library, and what the user has selected in it. The selection and the view
/// choices survive a restart. Operations that change the library pass on the client's errors.
class AppModel : public QObject {
    Q_OBJECT

public:
    AppModel(APIClient& client, ImageStore& images, Settings& settings, QObject* parent = nullptr);

    APIClient& client() const { return m_client; }
    ImageStore& images() const { return m_images; }
    Settings& settings() const { return m_settings; }
    /// Pictures that the user gave and the library does not have yet.
    Uploads& uploads() { return m_uploads; }

    const ConnectionState& connection() const { return m_connection; }
    const std::optional<AppConfig>& config() const { return m_config; }
    /// The pages of the active set; none while they load after a change of set, so that nothing acts on the previous
    /// set's ids meanwhile.
    const QList<SetPage>& pages() const;
    /// False while the active set's pages load: `pages()` is then empty, which does not mean that the set has none.
    bool arePagesLoaded() const { return m_pagesSet == m_selection.set; }
    /// Returns once the set's pages are loaded, unless another set is active.
    QCoro::Task<> pagesLoaded(QString set);
    Workspace workspace() const { return m_workspace; }
    DeviceOS os() const { return m_os; }
    ThemeName theme() const { return m_theme; }
    std::optional<QString> activeApp() const { return m_selection.app; }
    QString activeSet() const { return m_selection.set; }
    std::optional<QString> activePage() const { return m_selection.page; }
    QString activeLocale() const { return m_selection.locale; }
    bool isCreatingSet() const { return m_isCreatingSet; }
    int renderVersion() const { return m_renderVersion; }

    void setWorkspace(Workspace workspace);
    void setOs(DeviceOS os);
    void setTheme(ThemeName theme);
    void setActiveApp(const std::optional<QString>& appId);
    /// A change starts loading the set's pages.
    void setActiveSet(const QString& id);
    void setActivePage(const std::optional<QString>& id);
    void setActiveLocale(const QString& code);
    void setCreatingSet(bool isCreating);

    // Derived from the configuration and the selection.
    QList<AppSummary> apps() const;
    std::optional<AppSummary> activeAppSummary() const;
    std::optional<KesmoSet> activeSetSummary() const;
    QList<KesmoSet> setsInActiveApp() const;
    bool hasUnassignedSets() const;
    bool canUseBuiltinPages() const;
    bool isShowingAppStore() const { return m_selection.set == appStoreSetId; }
    QList<LocaleRef> activeSetLocales() const;
    QString activeSetName() const;
    /// The active app's store screenshots, at a width in pixels and in a format such as "jpg".
    QList<QUrl> appStoreScreenshots(int width, const QString& format) const;

    // Reading the library. None of these fails; each ends with a selection that exists.
    QCoro::Task<> reconnect();
    /// An earlier run of the application still has the library as it quits: the library opens once `earlierEnded`.
    /// `end` ends that run at once.
    void waitForEarlier(std::function<void()> end);
    void endEarlier();
    void earlierEnded();
    QCoro::Task<> refreshConfig();
    QCoro::Task<> loadPages();
    void selectApp(const std::optional<QString>& appId);

    // Sets.
    QCoro::Task<> createBlankSet(QString name);
    QCoro::Task<KesmoSet> duplicateSet(QString from, QString name);
    QCoro::Task<> deleteSet(QString id);
    QCoro::Task<> setLocales(QString setId, QStringList codes);
    /// Tells the views that the rendered pictures they show are stale.
    void bumpRenderVersion();

    // Apps.
    /// Makes the app active with its first set, which is created if it has none.
    QCoro::Task<> openNewApp(QString appId, QString name);
    QCoro::Task<> addListedApp(QString appId, QJsonObject info, QJsonObject profile);
    QCoro::Task<> linkApp(QString appId, QString url);
    QCoro::Task<> deleteApp(QString appId, bool withSets);
    /// Empty when there is no icon.
    static QUrl iconURL(const std::optional<AppSummary>& summary);

    // Where an app's source code lies, and which of its files draws each generated page (by page id).
    /// Nothing when no folder was chosen, or when it is no longer there.
    std::optional<QString> codeFolder(const QString& appId) const;
    void setCodeFolder(const QString& appId, const std::optional<QString>& folder);
    QMap<QString, QString> screenFiles(const QString& setId) const;
    void setScreenFiles(const QString& setId, const QMap<QString, QString>& files);

    // Screenshots. Neither fails.
    /// Puts dropped files and folders onto the active set's pages, and gives the message to show.
    QCoro::Task<QString> importScreens(QList<QUrl> urls);
    /// What an import into the set that the application quit in the middle of left out, once: the pictures by name.
    std::optional<QString> takeImportReport(const QString& set);
    /// The other platform, when only that one has screens for the active set.
    QCoro::Task<std::optional<DeviceOS>> platformWithScreensElsewhere();

signals:
    // When one operation changes several parts of the selection, all are assigned before the first signal.
    void connectionChanged();
    void configChanged();
    void pagesChanged();
    void workspaceChanged();
    void osChanged();
    void themeChanged();
    void activeAppChanged();
    void activeSetChanged();
    void activePageChanged();
    void activeLocaleChanged();
    void isCreatingSetChanged();
    void renderVersionChanged();
    void codeFolderChanged(const QString& appId);

private:
    /// Numbers the reads of one thing, so that a slow reply does not replace that of a later read.
    struct Reads {
        int started = 0;
        int applied = 0;

        bool accept(int read) { return (applied = std::max(applied, read)) == read; }
    };

    void setConnection(const ConnectionState& connection);
    /// Stores the selection and notifies; true if the set changed, whose pages are then still to be loaded.
    bool assign(const Selection& selection);
    void select(const Selection& selection);
    Selection clamped(const Selection& selection) const;

    QCoro::Task<> readConfig();
    QCoro::Task<KesmoSet> createSetWithBlankPages(QString name, std::optional<QString> appId, QStringList locales);
    QCoro::Task<> openNewSet(KesmoSet set, std::optional<QString> locale = {});
    /// Takes a deleted set out of the configuration at once, so that no clamp selects it before the next read.
    void forgetSet(const QString& id);
    QCoro::Task<> removeApp(QString appId, QList<KesmoSet> sets, bool withSets);
    /// The set's pages: those on show when they are the set's, else read from the library. Empty when they cannot be
    /// read.
    QCoro::Task<QList<SetPage>> pagesOf(QString set);

    APIClient& m_client;
    ImageStore& m_images;
    Settings& m_settings;
    std::function<void()> m_endEarlier;
    Uploads m_uploads;

    ConnectionState m_connection;
    std::optional<AppConfig> m_config;
    QList<SetPage> m_pages;
    /// The set that `m_pages` belongs to, which lags behind the active set while its pages load; nothing before the
    /// first load.
    std::optional<QString> m_pagesSet;
    Workspace m_workspace = Workspace::gallery;
    DeviceOS m_os = DeviceOS::android;
    ThemeName m_theme = ThemeName::dark;
    Selection m_selection;
    bool m_isCreatingSet = false;
    int m_renderVersion = 0;
    Reads m_configReads;
    Reads m_pageReads;
};
