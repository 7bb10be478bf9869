#include "Local/Render/Slot.h"

#include "Local/Render/Bitmaps.h"
#include "Local/Render/Boxes.h"
#include "Local/Render/MemoryGuard.h"
#include "Local/Render/RenderError.h"
#include "Local/Render/RenderProfile.h"
#include "Local/Render/ScriptPage.h"
#include "Support/Async.h"
#include "Support/Files.h"
#include "Support/Json.h"
#include "Support/Text.h"

#include <QUuid>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineView>

using namespace std::chrono_literals;

namespace {

/// The engine zooms no further than five times.
constexpr double finestScale = 5;
constexpr int markerSide = 4;
/// The longest that a written page is waited for to settle, beyond its fonts and pictures: its frames in view, and
/// its animations.
constexpr std::chrono::milliseconds settlingTime(1500);
/// How long after the last animation that a written page started it may start another that is to be drawn settled:
/// pages start them from a timer or an animation frame once they have loaded.
constexpr std::chrono::milliseconds lateStarts(250);
/// The longest that what a written page stored is waited for to go.
constexpr std::chrono::milliseconds forgettingTime(3000);
/// The bytes of a page's origin that the engine may go on keeping once its storage has been removed. The engine keeps
/// the values of a deleted database in an off-the-record profile for as long as that lives, in the application:
/// a page that leaves more, or whose storage could not be removed in time, takes its profile and process with it.
constexpr double keptBytes = 1 << 20;

/// Rounds up to a length that is whole pixels on screens of every usual ratio: any other would blur the view.
int viewLength(double length)
{
    constexpr int step = 20;
    return qCeil(length / step) * step;
}

/// "1 GB", "300 MB".
QString bytesText(qint64 bytes)
{
    constexpr qint64 megabyte = 1 << 20;
    constexpr qint64 gigabyte = 1 << 30;
    return bytes % gigabyte == 0 ? QString("%1 GB").arg(bytes / gigabyte) : QString("%1 MB").arg(bytes / megabyte);
}

QString resource(const QString& name, const QMap<QString, QString>& values = {})
{
    return text::fill(files::resourceText(":/Local/Render/resources/" + name), values);
}

class HiddenView : public QWebEngineView {
public:
    HiddenView()
    {
        setAttribute(Qt::WA_DontShowOnScreen);
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_QuitOnClose, false);
    }

protected:
    /// Nobody sees the window's copy of the picture, and keeping it up would cost the main thread dearly.
    bool event(QEvent* event) override
    {
        return event->type() == QEvent::UpdateRequest || QWebEngineView::event(event);
    }
};

} // namespace

Slot::Slot(MemoryGuard& memory, std::chrono::milliseconds limit)
    : m_memory(memory)
    , m_view(std::make_unique<HiddenView>())
{
    m_view->resize(400, 800);
    m_view->show();

    m_deadline.setSingleShot(true);
    m_deadline.setInterval(limit);
    m_deadline.callOnTimeout(this, [this] { breakDown(RenderError::load("it stopped responding")); });
}

Slot::~Slot()
{
    if (m_page)
        m_page->disconnect(this);
    breakDown(RenderError::load("the renderer was closed"));
    stopWatching();
    m_view.reset();
}

void Slot::stopWatching()
{
    if (m_watch && m_memory.forget(*std::exchange(m_watch, std::nullopt)))
        m_needsOwnProcess = true;
}

void Slot::processEnded()
{
    if (m_watch && m_memory.hasEnded(*m_watch))
        breakDown(RenderError::load("it took more than " + bytesText(m_memory.limit()) + " of memory"));
    else
        breakDown(RenderError::load("the web content process quit"));
}

template <typename T>
QCoro::Task<T> Slot::bounded(Completion<T> result)
{
    if (m_failure)
        std::rethrow_exception(m_failure);
    m_interruptWait = [result](std::exception_ptr failure) { result.reject(std::move(failure)); };
    m_deadline.start();
    const auto endWait = qScopeGuard([self = QPointer(this)] {
        if (self) {
            self->m_deadline.stop();
            self->m_interruptWait = nullptr;
        }
    });
    try {
        co_return co_await whileAlive(this, result.wait());
    } catch (const RenderError&) {
        // When the process dies the engine also fails what was under way, with a vaguer reason.
        if (m_failure)
            std::rethrow_exception(m_failure);
        throw;
    }
}

void Slot::breakDown(const RenderError& failure)
{
    if (!m_failure)
        m_failure = std::make_exception_ptr(failure);
    if (m_interruptWait)
        m_interruptWait(m_failure);
}

QCoro::Task<> Slot::load(QByteArray html, QSizeF size, double scale, PageAuthor author, QList<LiftedPage::File> offered)
{
    if (!(scale > 0) || !bitmaps::isReasonable(size))
        throw RenderError::load("its size is out of range");
    m_scale = scaleFor(scale);
    m_stages = {};
    StageClock clock;

    if (!std::exchange(m_hasFreshHost, false))
        co_await loadHost();
    m_profile->publish(m_page->pageAddress(), html);
    for (const LiftedPage::File& file : std::as_const(offered))
        offer(file.path, file.bytes, file.type);
    ++m_pagesLoaded;
    // Our own pages store nothing.
    const bool isWritten = author == PageAuthor::aiTool;
    m_pageMayStore = isWritten;
    // Judged by what it takes from here on, and only while it is shown.
    m_watch = m_memory.watch(m_page->renderProcessPid());
    // All of a written page is in view while it settles, as it would be in a browser window of its size.
    if (isWritten)
        m_view->resize(viewFor(size, m_scale));
    const QSizeF inView = isWritten ? size : QSizeF(1, 1);
    co_await runHost(resource("frame.js",
                              {{"page", jsString(m_page->pageAddress().toString())},
                               {"width", text::fromNumber(size.width())},
                               {"height", text::fromNumber(size.height())},
                               {"viewWidth", text::fromNumber(inView.width())},
                               {"viewHeight", text::fromNumber(inView.height())}}));

    m_page->setZoomFactor(m_scale / m_view->devicePixelRatioF());
    co_await run(resource("ready.js",
                          {{"scale", QString::number(m_scale)},
                           {"quiet", QString::number(isWritten ? lateStarts.count() : 0)},
                           {"most", QString::number(isWritten ? settlingTime.count() : 0)}}));
    m_stages.load = clock.lap();
}

void Slot::offer(const QString& path, const QByteArray& picture, const QByteArray& type)
{
    QUrl address = m_page->pageAddress();
    address.setPath(path);
    m_profile->publishPicture(address, picture, type);
    m_offered.append(address);
}

QCoro::Task<bool> Slot::loadHost()
{
    stopWatching();
    for (const QUrl& offered : std::exchange(m_offered, {}))
        m_profile->withdraw(offered);
    // A profile that goes takes all that its pages stored with it.
    if (std::exchange(m_pageMayStore, false) && m_page && !m_needsOwnProcess && !co_await forgetStorage())
        m_needsOwnProcess = true;
    const bool isNewProcess = !m_page || std::exchange(m_needsOwnProcess, false);
    if (isNewProcess) {
        m_pagesLoaded = 0;
        // The engine lets go of a page's blobs once its process has ended, or whenever it collects them.
        auto profile = std::make_unique<RenderProfile>();
        auto page = std::make_unique<ScriptPage>(*profile, RenderProfile::newPageAddress());
        page->setBackgroundColor(Qt::transparent);
        page->setAudioMuted(true);
        connect(page.get(), &QWebEnginePage::renderProcessTerminated, this, &Slot::processEnded);
        connect(page.get(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& load) {
            if (load.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
                m_loaded.resolve();
            else if (load.status() != QWebEngineLoadingInfo::LoadStartedStatus)
                m_loaded.reject(std::make_exception_ptr(RenderError::load(load.errorString())));
        });
        m_view->setPage(page.get());
        if (m_page)
            m_page->disconnect(this);
        // The view lets go of the last page before the page goes, and the page before its profile.
        m_page = std::move(page);
        m_profile = std::move(profile);
    } else {
        // What the page stored has gone, and a new host drops it with all that its scripts still do; a process that
        // runs already draws the next page in half the time of a new one.
        m_profile->withdraw(m_hostAddress);
        m_profile->withdraw(m_page->pageAddress());
        m_page->readdress(RenderProfile::newPageAddress());
    }

    m_loaded = {};
    m_hostAddress = m_profile->publish(resource("host.html").toUtf8());
    m_page->load(m_hostAddress);
    co_await bounded(m_loaded);
    // A page finds the hosts and moves of the pages before it in its history, as its length.
    m_page->history()->clear();
    m_page->watchHost([this] { breakDown(RenderError::load("it changed or left the frame that shows it")); });
    co_return isNewProcess;
}

QCoro::Task<bool> Slot::forgetStorage()
{
    // The frame leaves the page on purpose.
    m_page->unwatchHost();
    const QString token = QUuid::createUuid().toString(QUuid::Id128);
    QUrl address = m_page->pageAddress();
    address.setPath('/' + token);
    m_profile->publish(address, resource("forget.html", {{"token", jsString(token)}}).toUtf8());
    QJsonValue kept;
    try {
        kept = co_await runHost(resource("forget.js",
                                         {{"address", jsString(address.toString())},
                                          {"token", jsString(token)},
                                          {"most", QString::number(forgettingTime.count())}}));
    } catch (const RenderError&) {
        // A slot that broke goes, with its profile.
        if (m_failure)
            throw;
    }
    m_profile->withdraw(address);
    co_return kept.isDouble() && kept.toDouble() <= keptBytes;
}

int Slot::scaleFor(double scale)
{
    return int(std::min(std::ceil(scale), finestScale));
}

QCoro::Task<QJsonValue> Slot::run(QString body)
{
    return bounded(m_page->call(body));
}

QCoro::Task<QJsonValue> Slot::runHost(QString body)
{
    return bounded(m_page->callHost(body));
}

QCoro::Task<std::optional<QRectF>> Slot::rect(QString selector)
{
    co_return rectFrom(co_await run(resource("rect.js", {{"selector", jsString(selector)}})));
}

QCoro::Task<QImage> Slot::capture(QRectF area, QImage into, int firstRow)
{
    StageClock clock;
    const QSize pixels = bitmaps::pixelSize(area.size(), area.width() * m_scale);
    const QSize drawn = into.isNull() ? pixels : into.size();
    if (drawn.width() != pixels.width() || firstRow < 0 || firstRow + drawn.height() > pixels.height())
        throw RenderError::snapshot();
    const double ratio = m_view->devicePixelRatioF();
    // The view is as large as what it captures, whatever it captured before: the engine draws scaled pictures
    // slightly otherwise in a view that it has drawn at other sizes, and a band's rows must be all that it shows.
    m_view->resize(viewFor(area.size(), m_scale, drawn.height()));

    const QColor marker = nextMarker();
    const QJsonObject shot{{"left", std::round(area.left() * m_scale)},
                           {"top", std::round(area.top() * m_scale)},
                           {"firstRow", firstRow},
                           {"width", pixels.width()},
                           {"height", pixels.height()},
                           {"viewWidth", m_view->width() * ratio},
                           {"viewHeight", m_view->height() * ratio},
                           {"scale", m_scale},
                           {"markerSide", markerSide * ratio}};
    co_await runHost(resource("expose.js",
                              {{"shot", QString::fromUtf8(json::serialize(shot))},
                               {"side", text::fromNumber(markerSide * ratio / m_scale)},
                               {"colour", marker.name()}}));

    // Touching so much fresh memory takes longer than drawing into it, so another thread does it while the view
    // catches up. Only a completion may be left unawaited, when the wait fails.
    const Completion<QImage> blank;
    if (into.isNull())
        QThreadPool::globalInstance()->start([blank, drawn] { blank.resolve(bitmaps::transparent(drawn)); });
    co_await markerShown(marker);
    QImage image = into.isNull() ? co_await whileAlive(this, blank.wait()) : std::move(into);
    m_stages.frame += clock.lap();
    image.setDevicePixelRatio(ratio);
    m_view->render(&image, {}, {}, QWidget::DrawChildren);
    image.setDevicePixelRatio(1);
    m_stages.capture += clock.lap();
    co_return image;
}

void Slot::sizeForCapture(QSizeF area, int rows, double scale)
{
    m_view->resize(viewFor(area, scaleFor(scale), rows));
}

void Slot::shrink()
{
    m_view->resize(viewFor({1, 1}, m_scale));
}

QSize Slot::viewFor(QSizeF area, int scale, std::optional<int> rows) const
{
    const double ratio = m_view->devicePixelRatioF();
    const QSize pixels = bitmaps::pixelSize(area, area.width() * scale);
    return {viewLength(pixels.width() / ratio), viewLength(rows.value_or(pixels.height()) / ratio + markerSide)};
}

QColor Slot::nextMarker()
{
    // An odd step goes through every colour before one comes again.
    m_marker += 0x3D5B79;
    return QColor::fromRgb(m_marker);
}

/// The view shows a change some frames after the script that made it has ended, and tells nobody when.
QCoro::Task<> Slot::markerShown(QColor marker)
{
    const Completion<> shown;
    QTimer poll;
    poll.callOnTimeout(this, [&] {
        const QImage corner = m_view->grab(QRect(1, m_view->height() - 2, 1, 1)).toImage();
        if (!corner.isNull() && corner.pixel(0, 0) == marker.rgb())
            shown.resolve();
    });
    poll.start(3ms);
    co_await bounded(shown);
}

QCoro::Task<> Slot::clear()
{
    if (m_hasFreshHost || !m_page)
        co_return;
    // A new host drops the page with all that its scripts still do, and all that it made.
    if (co_await loadHost()) {
        // A new process takes long over its first page, which had better be one of nothing, now, than the next one.
        m_hasFreshHost = true;
        co_await load("", {1, 1}, m_scale);
        co_await loadHost();
    }
    m_hasFreshHost = true;
    // The next page is likely drawn at the same scale, which it then need not wait for.
    m_page->setZoomFactor(m_scale / m_view->devicePixelRatioF());
}

qint64 Slot::processId() const
{
    return m_page ? m_page->renderProcessPid() : 0;
}
