#include "Net/APIClient.h"
#include "State/Library/AppModel.h"
#include "State/Library/ScreenImport.h"
#include "Support/Async.h"
#include "Support/Pictures.h"
#include "Support/Text.h"

namespace {

QString importReport(qsizetype added, DeviceOS os, qsizetype failed, qsizetype unused)
{
    QString report = "Added " + text::counted(added, "screen") + " for " + displayName(os);
    if (failed > 0)
        report += QString(" · %1 failed").arg(failed);
    if (unused > 0)
        report += QString(" · %1 not used").arg(unused);
    return report;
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

    qsizetype failed = 0;
    for (const auto& [file, page, locale] : plan.assignments) {
        try {
            const Picture picture = co_await whileAlive(this, pictures::fromFile(file.toLocalFile()));
            co_await whileAlive(this, m_client.uploadScreen(set, page.id, os, locale, {}, picture.data, picture.mime));
        } catch (const std::exception&) {
            ++failed;
        }
    }
    bumpRenderVersion();
    co_return importReport(plan.assignments.size() - failed, os, failed, plan.unmatched.size());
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

    for (const DeviceOS os : {shown, other(shown)}) {
        for (const SetPage& page : pages) {
            if (co_await whileAlive(this, attempt(m_client.hasScreen(set, page.id, os, codes.first(), theme))) == true)
                co_return os == shown ? std::nullopt : std::optional(os);
        }
    }
    co_return std::nullopt;
}
