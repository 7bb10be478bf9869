/*
 * Opens the library on first use and runs each request's handler on the workers. Every handler
 * passes through `start`, so a request can bring the backend up without a prior `open`. `handle`
 * turns what is thrown on the way into a reply.
 */
#include "Local/LocalBackend.h"

#include "Local/Context.h"
#include "Local/Routes/RouteTable.h"
#include "Local/Storage/CheckoutImport.h"
#include "Local/Storage/SchemaUpgrade.h"
#include "Local/Storage/SetFiles.h"
#include "Local/Workers.h"

#include <QFileInfo>

LocalBackend::LocalBackend(Options options)
    : m_options(std::move(options))
    , m_core(std::make_unique<CoreJS>(m_options.coreFolder))
    , m_renderer(std::make_unique<HTMLRenderer>(m_options.renderer))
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
    // Retrying skips the remembered error, which plain requests get rethrown without another
    // attempt.
    return m_workers->run([this] { start(AfterFailure::retry); });
}

QCoro::Task<Response> LocalBackend::handle(Request request)
{
    try {
        // Awaiting inside the `try` matters: returning the task itself would let its exceptions
        // escape these handlers.
        co_return co_await route(std::move(request));
    } catch (const Failure& failure) {
        co_return failure.response;
    } catch (const std::exception& error) {
        co_return Response::text(describe(error), 500);
    }
}

// The lock is held for the whole start, so requests that arrive meanwhile wait and then share the
// one context.
Context& LocalBackend::start(AfterFailure afterFailure)
{
    const std::scoped_lock lock(m_startLock);
    if (m_context)
        return *m_context;
    if (m_startupError && afterFailure == AfterFailure::remember)
        std::rethrow_exception(m_startupError);
    try {
        openLibrary();
        m_startupError = nullptr;
    } catch (...) {
        m_startupError = std::current_exception();
        // Another process may open it meanwhile.
        m_libraryLock.reset();
        throw;
    }

    // The library is usable from here on: a failed upgrade is reported once, and tried again by the next process.
    m_context
        = std::make_unique<Context>(library(), *m_database, *m_core, m_options.lookupAddress, m_options.lookupLimit,
                                    *m_renderer, RenderCache(library(), m_options.cacheLimit));
    upgrade(*m_database, m_core->catalog());
    // This process holds the library now, and has written nothing yet.
    m_context->cache.removeLeftovers();
    finishCopies(*m_database, library());
    return *m_context;
}

void LocalBackend::openLibrary()
{
    library().prepare();
    // The library lock is taken before anything looks at the database file or imports into the
    // folder.
    if (!m_libraryLock)
        m_libraryLock.emplace(library());
    const bool isNew = !QFileInfo::exists(library().databaseFile());
    // An import happens only while there is no database file, and before the database is opened;
    // an existing library is never imported over.
    if (const std::optional<QString> repo = isNew ? findRepo(m_options.checkoutSearchStart) : std::nullopt)
        importRepo(*repo, library());
    m_database = std::make_unique<LocalDatabase>(library().databaseFile());
}

QCoro::Task<Response> LocalBackend::route(Request request)
{
    // The route is looked up before the work is handed over; `start` and the handler then run
    // together on the workers. The request is captured by value because the task may outlast this
    // call.
    return std::visit(
        [&](auto handler) { return m_workers->run([this, handler, request] { return handler(start(), request); }); },
        findRoute(request).handler);
}
