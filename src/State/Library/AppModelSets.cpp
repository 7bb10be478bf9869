/*
 * Answers questions about the sets in the configuration, and creates, copies, changes and deletes
 * sets in the library. Blank and copied sets both end in openNewSet, which makes sure that the
 * configuration lists the set before it is selected and its pages load. Deleting runs the other
 * way: the set leaves the library, then the local configuration, then the selection, and a fresh
 * read follows. The record of which source file draws which page lies in the settings, by set id.
 */
#include "Net/APIClient.h"
#include "State/Library/AppModel.h"
#include "Support/Async.h"
#include "Support/JsonDecoding.h"
#include "Support/Settings.h"

namespace {

const QString screenFilesPrefix = "generated.files.";

QList<SetPage> blankPages()
{
    constexpr int count = 5;
    QList<SetPage> pages;
    for (int number = 1; number <= count; ++number)
        pages.append({QString("screen-%1").arg(number), QString("Screen %1").arg(number), PageSource::upload});
    return pages;
}

QSet<QString> unordered(const QStringList& codes)
{
    return {codes.begin(), codes.end()};
}

} // namespace

QList<KesmoSet> AppModel::setsInActiveApp() const
{
    return m_config ? m_config->setsOf(activeApp()) : QList<KesmoSet>();
}

bool AppModel::hasUnassignedSets() const
{
    return m_config && !m_config->setsOf(std::nullopt).isEmpty();
}

bool AppModel::canUseBuiltinPages() const
{
    const std::optional<KesmoSet> set = activeSetSummary();
    // The set's appId is tested first because two empty optionals compare equal, and a set without
    // an app could pass. m_config has a value whenever a summary was found.
    return set && set->appId && set->appId == m_config->pagesAppId;
}

std::optional<KesmoSet> AppModel::activeSetSummary() const
{
    return m_config ? m_config->findSet(activeSet()) : std::nullopt;
}

QList<LocaleRef> AppModel::activeSetLocales() const
{
    return m_config ? m_config->localesForSet(activeSet()) : QList<LocaleRef>();
}

QString AppModel::activeSetName() const
{
    if (isShowingAppStore())
        return "App Store";
    const std::optional<KesmoSet> set = activeSetSummary();
    return set ? set->name : activeSet();
}

QCoro::Task<> AppModel::createBlankSet(QString name)
{
    const QStringList locales = activeSetSummary().value_or(KesmoSet()).locales.value_or(QStringList{"en"});
    const KesmoSet set = co_await createSetWithBlankPages(name, activeApp(), locales);
    co_await openNewSet(set);
}

QCoro::Task<KesmoSet> AppModel::duplicateSet(QString from, QString name)
{
    const KesmoSet copy = co_await whileAlive(this, m_client.duplicateSet(from, name));
    // Copied before the set is opened, so that handlers of the selection signals already find its
    // files.
    setScreenFiles(copy.id, screenFiles(from));
    co_await openNewSet(copy);
    co_return copy;
}

QCoro::Task<> AppModel::deleteSet(QString id)
{
    co_await whileAlive(this, m_client.deleteSet(id));
    // Has to come before the next set is chosen, as setsInActiveApp reads the local configuration.
    // With no set left, value(0) gives a default one instead of failing.
    forgetSet(id);
    if (id == activeSet())
        setActiveSet(setsInActiveApp().value(0).id);
    co_await refreshConfig();
}

QCoro::Task<> AppModel::setLocales(QString setId, QStringList codes)
{
    // Order and repeats do not matter: if the configuration has en and de, then de, en means all,
    // and the set gets no list of its own, while de alone is stored as its list.
    const bool meansAll = codes.isEmpty() || (m_config && unordered(codes) == unordered(codesOf(m_config->locales)));
    const std::optional<QStringList> own = meansAll ? std::nullopt : std::optional(codes);
    co_await whileAlive(this, m_client.updateSet(setId, {.locales = std::make_optional(own)}));
    co_await refreshConfig();
}

QMap<QString, QString> AppModel::screenFiles(const QString& setId) const
{
    // A record that is missing or cannot be decoded counts as no files.
    try {
        const QString record = m_settings.string(screenFilesPrefix + setId).value_or("{}");
        return json::decodeText<QMap<QString, QString>>(record.toUtf8());
    } catch (const json::DecodingError&) {
        return {};
    }
}

void AppModel::setScreenFiles(const QString& setId, const QMap<QString, QString>& files)
{
    m_settings.setString(screenFilesPrefix + setId, QString::fromUtf8(json::serialize(json::encode(files))));
}

QCoro::Task<KesmoSet> AppModel::createSetWithBlankPages(QString name, std::optional<QString> appId, QStringList locales)
{
    const KesmoSet set = co_await whileAlive(this, m_client.createSet(name, appId, locales));
    co_await whileAlive(this, m_client.savePages(set.id, blankPages()));
    co_return set;
}

QCoro::Task<> AppModel::openNewSet(KesmoSet set, std::optional<QString> locale)
{
    // The configuration must know the set before it is selected, or the next clamp moves the selection away again.
    co_await attempt(readConfig());
    // The read may have failed, or a later one may have been applied instead, so the set is added
    // by hand if it is not there.
    if (m_config && !m_config->findSet(set.id)) {
        m_config->sets.append(set);
        emit configChanged();
    }
    assign({set.appId, set.id, activePage(), locale.value_or(activeLocale())});
    co_await loadPages();
}

void AppModel::forgetSet(const QString& id)
{
    if (m_config && m_config->sets.removeIf([&](const KesmoSet& set) { return set.id == id; }) > 0)
        emit configChanged();
}
