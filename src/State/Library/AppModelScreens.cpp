/*
 * Uploads dropped pictures as screens of the active set, and finds out whether only the other
 * platform has screens. importScreens plans which file goes to which page and locale, then uploads
 * one file after another, with the names still to come noted in the settings before the first
 * upload and after each one. If the application quits in between, the note survives, and
 * takeImportReport turns it into a message. The import and the platform check copy the selection
 * first, because it can change while they wait.
 */
#include "Net/APIClient.h"
#include "State/Library/AppModel.h"
#include "State/Library/ScreenImport.h"
#include "Support/Async.h"
#include "Support/Json.h"
#include "Support/Pictures.h"
#include "Support/Settings.h"
#include "Support/Text.h"

namespace {

// Counts of zero are left out: with 1 failed and 2 unused the text ends in "· 1 failed · 2 not
// used", with neither it stops after the platform.
QString importReport(qsizetype added, DeviceOS os, qsizetype failed, qsizetype unused)
{
    QString report = "Added " + text::counted(added, "screen") + " for " + displayName(os);
    if (failed > 0)
        report += QString(" · %1 failed").arg(failed);
    if (unused > 0)
        report += QString(" · %1 not used").arg(unused);
    return report;
}

/// The pictures of an import that have not yet arrived, kept while it runs, so that the next launch can tell which
/// ones a quit left out.
QString unarrivedKey(const QString& set)
{
    return "imported.unarrived." + set;
}

void noteUnarrived(Settings& settings, const QString& set, const QStringList& names)
{
    settings.setString(unarrivedKey(set), json::serialize(QJsonArray::fromStringList(names)));
}

// Seven names become "a, b, c, d, e and 2 more", two become "a and b". The list must not be empty,
// since last() needs an entry; takeImportReport returns before that.
QString listed(const QStringList& names)
{
    constexpr qsizetype mostNamed = 5;
    QStringList shown = names.mid(0, mostNamed);
    if (names.size() > mostNamed)
        shown.append(QString("%1 more").arg(names.size() - mostNamed));
    if (shown.size() == 1)
        return shown.first();
    return shown.mid(0, shown.size() - 1).join(", ") + " and " + shown.last();
}

} // namespace

QCoro::Task<QList<SetPage>> AppModel::pagesOf(QString set)
{
    if (m_pagesSet == set)
        co_return std::as_const(m_pages);
    co_return (co_await whileAlive(this, attempt(m_client.pages(set)))).value_or(QList<SetPage>());
}

QCoro::Task<QString> AppModel::importScreens(QList<QUrl> urls)
{
    const QString set = activeSet();
    const DeviceOS os = m_os;
    const QStringList codes = codesOf(activeSetLocales());
    const Uploads::Ticket uploading(m_uploads);
    const QList<SetPage> pages = uploadPages(co_await pagesOf(set));
    if (pages.isEmpty())
        co_return "This set's pages are all built in — add an uploaded page first.";

    const ScreenImport::Plan plan
        = co_await whileAlive(this, inBackground([=] { return ScreenImport::plan(urls, pages, codes); }));
    if (plan.assignments.isEmpty())
        co_return "No images in that drop.";

    QStringList unarrived;
    for (const auto& assignment : plan.assignments)
        unarrived.append(assignment.file.fileName());
    noteUnarrived(m_settings, set, unarrived);
    qsizetype failed = 0;
    for (const auto& [file, page, locale] : plan.assignments) {
        // The application quits: what is left stays noted for the next launch to report.
        if (m_uploads.isClosed())
            co_return "";
        try {
            const Picture picture = co_await whileAlive(this, pictures::fromFile(file.toLocalFile()));
            co_await whileAlive(this, m_client.uploadScreen(set, page.id, os, locale, {}, picture.data, picture.mime));
        } catch (const std::exception&) {
            ++failed;
        }
        // Done after a failure too, which the report counts instead. Only one entry goes, because
        // files from two folders can share a name and the other may still be waiting.
        unarrived.removeOne(file.fileName());
        noteUnarrived(m_settings, set, unarrived);
    }
    m_settings.remove(unarrivedKey(set));
    bumpRenderVersion();
    co_return importReport(plan.assignments.size() - failed, os, failed, plan.unmatched.size());
}

std::optional<QString> AppModel::takeImportReport(const QString& set)
{
    const std::optional<QString> noted = m_settings.string(unarrivedKey(set));
    if (!noted)
        return std::nullopt;
    // Removed before it is parsed, so that an unreadable note is dropped as well.
    m_settings.remove(unarrivedKey(set));
    QStringList names;
    for (const QJsonValue& name : json::parse(noted->toUtf8()).value_or(QJsonValue()).toArray())
        names.append(name.toString());
    if (names.isEmpty())
        return std::nullopt;
    const bool one = names.size() == 1;
    return QString("Drovik quit while it imported screenshots, and ") + (one ? "this one" : "these")
        + " may not have arrived: " + listed(names) + ". Drop " + (one ? "it" : "them") + " again.";
}

QCoro::Task<std::optional<DeviceOS>> AppModel::platformWithScreensElsewhere()
{
    const QString set = activeSet();
    const DeviceOS shown = m_os;
    const ThemeName theme = m_theme;
    const QStringList codes = codesOf(activeSetLocales());
    if (codes.isEmpty())
        co_return std::nullopt;
    const QList<SetPage> pages = uploadPages(co_await pagesOf(set));

    // The platform on show is asked first, and one screen there ends the search with no result. A
    // failed request does not equal true, so it counts as no screen. With 5 pages, nothing on the
    // shown platform and a hit on page 2 of the other, that makes 7 requests.
    for (const DeviceOS os : {shown, other(shown)}) {
        for (const SetPage& page : pages) {
            if (co_await whileAlive(this, attempt(m_client.hasScreen(set, page.id, os, codes.first(), theme))) == true)
                co_return os == shown ? std::nullopt : std::optional(os);
        }
    }
    co_return std::nullopt;
}
