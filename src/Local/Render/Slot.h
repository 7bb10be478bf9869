#pragma once

#include "Local/Render/LiftedFiles.h"
#include "Local/RenderStages.h"
#include "Support/Completion.h"

#include <QImage>
#include <QJsonValue>
#include <QTimer>
#include <QUrl>

class MemoryGuard;
class QWebEngineView;
class RenderError;
class RenderProfile;
class ScriptPage;

/// Who wrote a page: ours are core's HTML, whose content is known; one that an AI tool wrote may hold anything.
enum class PageAuthor { us, aiTool };

/// One hidden web view, used by one borrower at a time on the main thread.
///
/// The page lies in a frame of its own size inside a host document, which serves that page only and is loaded while
/// the slot waits for it. So the view need only be as large as what is captured, and has room beside it for the
/// marker that tells a fresh picture from a stale one. The slot has a web profile and a web process of its own, where
/// what a page stores is its own origin's alone, and is removed once the page has been drawn: a new host drops the
/// page that the last one showed, and a page that grew the application, or left more there than the engine gives
/// back, leaves with its profile and process, which hold what it made.
class Slot : public QObject {
public:
    /// A load, script or capture that takes longer than `limit` fails, and breaks the slot; so does a page whose
    /// process the guard ends for its memory.
    Slot(MemoryGuard& memory, std::chrono::milliseconds limit);
    ~Slot() override;

    /// Shows UTF-8 `html` in a viewport of `size`, drawn at `scale` or finer, and waits for its fonts and pictures,
    /// and for its animations to settle. A page that an AI tool wrote is drawn as a browser window of its size shows it
    /// once settled: all of it is in view, what shows in view loads, and animations that its scripts start soon after
    /// are settled too. Our own pages need none of that, and do not pay for it.
    /// The page is offered the files `offered` at its origin, as `offer` offers pictures.
    QCoro::Task<> load(QByteArray html, QSizeF size, double scale, PageAuthor author = PageAuthor::us,
                       QList<LiftedPage::File> offered = {});

    /// Sizes the view, before the next page loads at `scale`, for a capture of `rows` rows of `area` in it: the view
    /// then takes its size while the page loads, not as the capture begins, which would wait until the page has seen
    /// it. A capture of anything else sizes the view again.
    void sizeForCapture(QSizeF area, int rows, double scale);
    /// Makes the view as small as it may be, until a capture sizes it again: the engine draws each change to the page
    /// over all of the view, which nobody sees in between.
    void shrink();

    /// Runs the body of an asynchronous function whose `window` and `document` are the page's.
    QCoro::Task<QJsonValue> run(QString body);

    /// The box of the first element that matches.
    QCoro::Task<std::optional<QRectF>> rect(QString selector);

    /// What the page shows in `area` now, at `scale()`, over transparency.
    ///
    /// Drawn into `into` when it is given: a transparent image that nothing else holds, as wide as the area in
    /// pixels. It then gets as many of the area's rows as it has, from `firstRow` on, which must begin a whole CSS
    /// pixel. The view scrolls to them, so that they are the very pixels that a capture of all of it would give.
    QCoro::Task<QImage> capture(QRectF area, QImage into = {}, int firstRow = 0);

    /// Drops the page, with its memory, what it stored and whatever its scripts still do, and readies the next page's
    /// host.
    QCoro::Task<> clear();

    /// Whole pixels per CSS pixel, so that whole coordinates never fall between pixels.
    int scale() const { return m_scale; }
    /// The scale at which a page loaded to be drawn at `scale` or finer is drawn.
    static int scaleFor(double scale);

    /// Whether the page hung, or its process died or took too much memory; nothing succeeds after that.
    bool isBroken() const { return bool(m_failure); }

    /// The load, frame and capture times of the page shown now.
    RenderStages& stages() { return m_stages; }

    /// The pages that its web process has shown. A new process takes several times as long over its first.
    int pagesLoaded() const { return m_pagesLoaded; }
    /// Has the next `clear` give the slot a new web process, which then shows one page of nothing.
    void renewProcess() { m_needsOwnProcess = true; }
    qint64 processId() const;
    /// Offers the page shown now a picture at `path` of its own origin, until the next page loads.
    void offer(const QString& path, const QByteArray& picture, const QByteArray& type = "image/png");

    /// The web page that shows the pages, in the slot's profile, for a test to look into.
    ScriptPage& page() const { return *m_page; }

private:
    template <typename T>
    QCoro::Task<T> bounded(Completion<T> result);
    void breakDown(const RenderError& failure);
    QColor nextMarker();
    /// Makes the view large enough to show `area` at `scale`, or `rows` of its rows, with the marker's room below.
    QSize viewFor(QSizeF area, int scale, std::optional<int> rows = std::nullopt) const;
    QCoro::Task<> markerShown(QColor marker);
    /// Shows a new host document, in the slot's own profile and process, which resets the zoom. The profile and the
    /// process are new when the last page grew the application, which may still hold what it made, or when asked to
    /// be; says whether they are.
    QCoro::Task<bool> loadHost();
    /// Removes what the page shown last stored at its origin, from a document of ours that takes its place there once
    /// its scripts have gone: its local and session storage, its databases and its caches. Says whether all of it
    /// went in time, and the engine keeps next to nothing of it.
    QCoro::Task<bool> forgetStorage();
    /// Runs the body of an asynchronous function whose `host` is the window around the page.
    QCoro::Task<QJsonValue> runHost(QString body);
    void stopWatching();
    void processEnded();

    MemoryGuard& m_memory;
    /// The guard's watch over the web process while it shows a page.
    std::optional<int> m_watch;
    /// Declared in this order, so that the view lets go of the page before the page, and the page before its profile.
    std::unique_ptr<RenderProfile> m_profile;
    std::unique_ptr<ScriptPage> m_page;
    std::unique_ptr<QWebEngineView> m_view;
    /// Where the host shown now is published.
    QUrl m_hostAddress;
    /// What `offer` published for the page shown now.
    QList<QUrl> m_offered;
    bool m_needsOwnProcess = false;
    int m_pagesLoaded = 0;
    /// Whether the host shown now has never held a page.
    bool m_hasFreshHost = false;
    /// Whether the page shown now may have stored something at its origin.
    bool m_pageMayStore = false;
    int m_scale = 1;
    QRgb m_marker = 0;
    RenderStages m_stages;

    Completion<> m_loaded;
    QTimer m_deadline;
    std::function<void(std::exception_ptr)> m_interruptWait;
    std::exception_ptr m_failure;
};
