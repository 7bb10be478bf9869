/*
 * Times how long the gallery takes to fill with thumbnails from a new library, once for each kind
 * of screenshot colours. A window that notes its successful thumbnail replies is shown on the
 * bench's backend, and the measurement waits until every page has come in every language. The
 * elapsed time and the stalls seen meanwhile go to the report.
 */
#include "BenchWindow.h"
#include "Measurements.h"
#include "Report.h"
#include "Timing.h"
#include "Workbench.h"

#include <QQuickWindow>

namespace {

/// Notes each thumbnail that the gallery got.
class CountingWindow : public BenchWindow {
public:
    using BenchWindow::BenchWindow;

    qsizetype thumbnailsServed() const { return m_served.size(); }

private:
    QCoro::Task<Response> send(Request request) override
    {
        // The request is moved into the base call, so what the check below needs is copied first.
        const QString path = request.path;
        const Query query = request.query;
        Response response = co_await BenchWindow::send(std::move(request));
        if (path == u"/composite" && query.value("thumb") == u"1" && response.isSuccess())
            m_served.insert(query.value("locale") + u':' + query.value("page"));
        co_return response;
    }

    // Keys of locale and page, so a thumbnail that is fetched twice counts once.
    QSet<QString> m_served;
};

} // namespace

QCoro::Task<> measureThumbnails(Report& report)
{
    constexpr int pages = 5;
    constexpr int languages = 3;
    for (const Colours colours : {Colours::untagged, Colours::displayP3}) {
        Workbench bench;
        co_await bench.addSet(pages, languages, Workbench::Look::plain, Screenshot::interface, colours);

        CountingWindow application(bench.backend());
        Services& services = application.services();
        services.app.setOs(DeviceOS::ios);
        services.app.setTheme(ThemeName::light);
        QElapsedTimer clock;
        clock.start();
        application.show();
        const StallWatch stalls; // From when the window is loaded: the start is measured by itself.
        co_await until([&] { return application.thumbnailsServed() == pages * languages; });
        report.add("all 15 thumbnails of 5 pages × 3 languages, no cache" + nameOf(colours), clock.nsecsElapsed() / 1e6,
                   2000, "ms", QString("%1 cores").arg(QThread::idealThreadCount()));
        report.addStall(stalls);
    }
}
