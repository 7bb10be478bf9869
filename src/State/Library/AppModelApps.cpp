/*
 * Reads app details from the configuration and opens, adds, links and deletes apps. Adding,
 * linking and deleting call the client first and then read the configuration again, because the
 * local copy is not edited here; errors from the client pass on to the caller. The folder of an
 * app's source code is kept in the settings, under a key that ends in the app's id, so linking has
 * to move it and deleting has to clear it.
 */
#include "Net/APIClient.h"
#include "Net/WebAddress.h"
#include "State/Library/AppModel.h"
#include "Support/Async.h"
#include "Support/Settings.h"

namespace {

const QString codeFolderPrefix = "app.codeFolder.";

} // namespace

QList<AppSummary> AppModel::apps() const
{
    return m_config && m_config->apps ? *m_config->apps : QList<AppSummary>();
}

std::optional<AppSummary> AppModel::activeAppSummary() const
{
    return m_config ? m_config->findApp(activeApp()) : std::nullopt;
}

QList<QUrl> AppModel::appStoreScreenshots(int width, const QString& format) const
{
    // The store scales a picture to the size that ends its address.
    static const QRegularExpression size(R"(/[0-9]+x[0-9]+[a-z]{2,3}\.(?:jpg|jpeg|png|webp)$)",
                                         QRegularExpression::CaseInsensitiveOption);
    QList<QUrl> urls;
    // The loop takes a copy because replace edits the address in place. With a width of 600 and
    // the format jpg, an ending of /392x696bb.png becomes /600x0w.jpg. An address without such an
    // ending stays as it is, and one that webAddress rejects is left out.
    for (QString address : activeAppSummary().value_or(AppSummary()).screenshots) {
        if (const std::optional<QUrl> url
            = webAddress(address.replace(size, "/" + QString::number(width) + "x0w." + format)))
            urls.append(*url);
    }
    return urls;
}

QUrl AppModel::iconURL(const std::optional<AppSummary>& summary)
{
    const QString icon = summary ? summary->icon : QString();
    return icon.startsWith(u'/') ? APIClient::url(icon) : webAddress(icon).value_or(QUrl());
}

QCoro::Task<> AppModel::openNewApp(QString appId, QString name)
{
    const QList<KesmoSet> sets = m_config.value_or(AppConfig()).setsOf(appId);
    if (!sets.isEmpty()) {
        // Awaited here rather than left to select, so that the task ends only after the load.
        if (assign({appId, sets.first().id, activePage(), activeLocale()}))
            co_await loadPages();
        co_return;
    }
    const KesmoSet set = co_await createSetWithBlankPages(name + " v1", appId, {"en"});
    co_await openNewSet(set, "en");
}

QCoro::Task<> AppModel::addListedApp(QString appId, QJsonObject info, QJsonObject profile)
{
    if (!profile.isEmpty())
        info.insert("profile", profile);
    co_await whileAlive(this, m_client.trackApp(appId, info));
    co_await refreshConfig();
    selectApp(appId);
}

QCoro::Task<> AppModel::linkApp(QString appId, QString url)
{
    const QString newId = co_await whileAlive(this, m_client.linkApp(appId, url));
    // The setting as it is, so that a folder whose disk is not mounted moves too.
    if (const std::optional<QString> folder = m_settings.string(codeFolderPrefix + appId)) {
        m_settings.setString(codeFolderPrefix + newId, folder);
        emit codeFolderChanged(newId);
    }
    setCodeFolder(appId, std::nullopt);
    // Done before the refresh, whose clamp checks the selection against the configuration as it is
    // after the link.
    if (activeApp() == appId)
        setActiveApp(newId);
    co_await refreshConfig();
}

QCoro::Task<> AppModel::deleteApp(QString appId, bool withSets)
{
    const QList<KesmoSet> sets = m_config.value_or(AppConfig()).setsOf(appId);
    // The app's sets are counted against all sets: two of two is refused, two of three goes ahead.
    // m_config has a value whenever the list is not empty.
    if (withSets && !sets.isEmpty() && sets.size() == m_config->sets.size())
        throw Error("Cannot delete last set");

    // Sets may be gone even after a failure, so the configuration is read again either way.
    std::exception_ptr failure;
    try {
        co_await removeApp(appId, sets, withSets);
    } catch (const std::exception&) {
        // C++ does not allow co_await in a catch handler, so the error is kept and thrown again
        // after the refresh.
        failure = std::current_exception();
    }
    co_await refreshConfig();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> AppModel::removeApp(QString appId, QList<KesmoSet> sets, bool withSets)
{
    const SetChanges detach{.appId = std::make_optional(std::optional<QString>())};
    // One at a time, and before the app itself: the first failure stops the rest, and the app is
    // then not deleted.
    for (const KesmoSet& set : sets)
        co_await whileAlive(this, withSets ? m_client.deleteSet(set.id) : m_client.updateSet(set.id, detach));
    co_await whileAlive(this, m_client.deleteApp(appId));
    setCodeFolder(appId, std::nullopt);
    if (activeApp() != appId)
        co_return;

    QList<AppSummary> others = apps();
    // apps() still lists the deleted app, as the configuration has not been read again yet.
    others.removeIf([&](const AppSummary& app) { return app.appId == appId; });
    const std::optional<QString> next = others.isEmpty() ? std::nullopt : std::optional(others.first().appId);
    // No page load yet: its clamp would choose among the sets as they were before.
    assign({next, "", activePage(), activeLocale()});
}

std::optional<QString> AppModel::codeFolder(const QString& appId) const
{
    const std::optional<QString> folder = m_settings.string(codeFolderPrefix + appId);
    return folder && QFileInfo(*folder).isDir() ? folder : std::nullopt;
}

void AppModel::setCodeFolder(const QString& appId, const std::optional<QString>& folder)
{
    // A path that is not a folder at this moment is not stored, and the old value goes too. The
    // path is made absolute so that it does not depend on the working directory.
    const QFileInfo place(folder.value_or(""));
    m_settings.setString(codeFolderPrefix + appId,
                         place.isDir() ? std::optional(place.absoluteFilePath()) : std::nullopt);
    emit codeFolderChanged(appId);
}
