#pragma once

#include "Local/Render/HTMLRenderer.h"
#include "Local/Request.h"
#include "Local/Response.h"
#include "Local/Storage/LibraryLock.h"
#include "Local/Storage/LocalLibrary.h"
#include "Local/Storage/RenderCache.h"
#include "Support/Files.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>
#include <mutex>

struct Context;
class CoreJS;
class LocalDatabase;
class Workers;

/// The in-process backend: it owns the library and answers every request on the private scheme.
/// Make and destroy it on the main thread.
class LocalBackend {
public:
    /// Where the backend finds what lies outside it; tests replace these.
    struct Options {
        LocalLibrary library = LocalLibrary::standard();
        /// The App Store's lookup service.
        QUrl lookupAddress{qEnvironmentVariable("DROVIK_LOOKUP_URL", "https://itunes.apple.com/lookup")};
        /// How long the service may take. Well inside the minute for which a client waits for a reply, so that the
        /// user hears that the store is silent rather than that the library is.
        std::chrono::milliseconds lookupLimit = std::chrono::seconds(20);
        /// Holds `core.js` and its `assets`.
        QString coreFolder = files::dataFolder();
        /// A new library imports an older checkout that lies in one of the folders above this path.
        QString checkoutSearchStart = QCoreApplication::applicationFilePath();
        HTMLRenderer::Options renderer;
        /// The bytes that `output/` may take before the files used least recently go.
        qint64 cacheLimit = RenderCache::defaultLimit;
    };

    static inline const QUrl baseURL{QStringLiteral("drovik://local")};

    explicit LocalBackend(Options options);
    ~LocalBackend();

    const LocalLibrary& library() const { return m_options.library; }

    /// Starts the backend off the calling thread, and throws why it cannot. After a failure it tries afresh: the
    /// library may have been mended, or let go by another process, since.
    QCoro::Task<> open();

    /// Answers the request off the calling thread. Never throws: every failure becomes a reply.
    QCoro::Task<Response> handle(Request request);

private:
    enum class AfterFailure { remember, retry };

    /// Brings the backend up once; a failure to open the library is remembered and thrown to every later caller,
    /// until one tries again.
    Context& start(AfterFailure afterFailure = AfterFailure::remember);
    void openLibrary();
    QCoro::Task<Response> route(Request request);

    const Options m_options;
    std::unique_ptr<CoreJS> m_core;
    std::optional<LibraryLock> m_libraryLock;
    std::unique_ptr<LocalDatabase> m_database;
    std::mutex m_startLock;
    std::exception_ptr m_startupError;
    std::unique_ptr<HTMLRenderer> m_renderer;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<Workers> m_workers;
};
