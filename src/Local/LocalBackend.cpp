#include "Local/LocalBackend.h"

#include "Local/Context.h"
#include "Local/Render/HTMLRenderer.h"
#include "Local/Routes/RouteTable.h"
#include "Local/Workers.h"

LocalBackend::LocalBackend(Options options)
    : m_options(std::move(options))
    , m_renderer(std::make_unique<HTMLRenderer>(HTMLRenderer::Options{}))
    , m_workers(std::make_unique<Workers>())
{
}

LocalBackend::~LocalBackend()
{
    // Running handlers still use the other members.
    m_workers->stop();
}

QCoro::Task<> LocalBackend::open()
{
    return m_workers->run([this] { start(); });
}

QCoro::Task<Response> LocalBackend::handle(Request request)
{
    try {
        co_return co_await route(std::move(request));
    } catch (const Failure& failure) {
        co_return failure.response;
    } catch (const std::exception& error) {
        co_return Response::text(describe(error), 500);
    }
}

Context& LocalBackend::start()
{
    const std::scoped_lock lock(m_startLock);
    if (m_context)
        return *m_context;
    if (m_startupError)
        std::rethrow_exception(m_startupError);
    try {
        library().prepare();
        m_context = std::make_unique<Context>(library(), *m_renderer);
        return *m_context;
    } catch (...) {
        m_startupError = std::current_exception();
        throw;
    }
}

QCoro::Task<Response> LocalBackend::route(Request request)
{
    return std::visit(
        [&](auto handler) { return m_workers->run([this, handler, request] { return handler(start(), request); }); },
        findRoute(request).handler);
}
