#include "Floor.h"

#include "Local/Render/HTMLRenderer.h"
#include "Support/Async.h"

namespace {

QCoro::Task<> render(std::shared_ptr<HTMLRenderer> renderer, QString html)
{
    co_await renderer->renderHTML(html, {621, 1344}, 2, true);
}

} // namespace

QCoro::Task<Work> floorOf(const Workbench& bench, Workbench::Set set)
{
    const QString html = co_await inBackground([&] { return bench.firstPageHtml(set); });
    const auto renderer = std::make_shared<HTMLRenderer>(HTMLRenderer::Options{});
    const Work floor = [html, renderer] { return render(renderer, html); };
    co_await floor(); // The first page also starts the web engine.
    co_return floor;
}
