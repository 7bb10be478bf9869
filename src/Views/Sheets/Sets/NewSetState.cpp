/*
 * Creates a set for the active app in one of three ways: blank, blank and then generated, or
 * copied from an existing set and then updated. `start` suggests a way from whether the app has a
 * code folder and any sets. `create` gives the work to `submit` along with the step to open next,
 * which runs only if the work succeeds.
 */
#include "Views/Sheets/Sets/NewSetState.h"

#include "State/Generation/GenerationModel.h"
#include "State/Library/AppModel.h"
#include "Support/Text.h"

#include <map>

namespace {

qint64 stamp(const KesmoSet& set)
{
    // The last part after a dash is read as a number: "set-1700" gives 1700, while "set-abc" gives
    // 0 and so sorts behind it.
    return set.id.section(u'-', -1, -1, QString::SectionSkipEmpty).toLongLong();
}

QCoro::Task<> copySet(AppModel& app, QString from, QString name)
{
    // Awaiting it here gives `submit` the plain `QCoro::Task<>` that it takes, whatever
    // `duplicateSet` itself yields.
    co_await app.duplicateSet(from, name);
}

} // namespace

QList<KesmoSet> newestFirst(const QList<KesmoSet>& sets)
{
    // A multimap keeps equal keys in the order of their insertion.
    std::multimap<qint64, KesmoSet, std::greater<>> byStamp;
    for (const KesmoSet& set : sets)
        byStamp.emplace(stamp(set), set);

    QList<KesmoSet> sorted;
    for (const auto& [_, set] : byStamp)
        sorted.append(set);
    return sorted;
}

void NewSetState::start()
{
    for (const auto changed : {&AppModel::configChanged, &AppModel::activeAppChanged})
        connect(&app(), changed, this, &NewSetState::sourcesChanged);
    follow(*this, &NewSetState::sourcesChanged);
    follow(app(), &AppModel::codeFolderChanged);

    m_source = source();
    // Without a code folder `m_way` keeps its initial `Blank`.
    if (hasCode())
        m_way = m_source.isEmpty() ? Generate : Update;
}

QString NewSetState::source() const
{
    const QList<KesmoSet> sets = newestFirst(app().setsInActiveApp());
    // The stored id counts only while its set is in the active app. Otherwise the newest set
    // stands in, so switching apps cannot leave a foreign set as the source.
    return std::ranges::count(sets, m_source, &KesmoSet::id) > 0 ? m_source : sets.value(0).id;
}

QVariantList NewSetState::sources() const
{
    QVariantList options;
    for (const KesmoSet& set : newestFirst(app().setsInActiveApp()))
        options.append(QVariantMap{{"value", set.id}, {"label", set.name}});
    return options;
}

QString NewSetState::appName() const
{
    const std::optional<AppSummary> summary = app().activeAppSummary();
    return summary ? summary->name : "Unassigned";
}

bool NewSetState::hasCode() const
{
    return app().activeApp() && app().codeFolder(*app().activeApp());
}

QString NewSetState::setName() const
{
    return text::isBlank(m_name) ? defaultName() : text::trimSpaces(m_name);
}

QString NewSetState::defaultName() const
{
    // An app "Foo" with two sets suggests "Foo v3".
    return appName() + " v" + QString::number(app().setsInActiveApp().size() + 1);
}

void NewSetState::create()
{
    if (isWorking())
        return;
    // The follow-up steps capture this model and not the sheet, which may be gone when they run.
    GenerationModel& generation = services().generation;
    switch (m_way) {
    case Generate:
        submit(app().createBlankSet(setName()), [&generation] { generation.openGenerate(); });
        break;
    case Update:
        if (const QString from = source(); !from.isEmpty())
            submit(copySet(app(), from, setName()), [&generation] { generation.openUpdate(); });
        break;
    case Blank:
        submit(app().createBlankSet(setName()));
        break;
    }
}
