#include "Floor.h"

#include "BenchWindow.h"
#include "Local/Render/Bitmaps.h"
#include "Local/Render/RenderProfile.h"
#include "Support/Async.h"
#include "Support/Completion.h"

#include <QWebEngineView>

using namespace std::chrono_literals;

namespace {

constexpr QSize canvas(621, 1344);
constexpr int scale = 2;

struct Probe {
    QPoint point;
    QRgb colour;
};

bool isNear(QRgb seen, QRgb wanted)
{
    constexpr int tolerance = 24;
    return std::abs(qRed(seen) - qRed(wanted)) <= tolerance && std::abs(qGreen(seen) - qGreen(wanted)) <= tolerance
        && std::abs(qBlue(seen) - qBlue(wanted)) <= tolerance;
}

int distance(QRgb one, QRgb other)
{
    return std::abs(qRed(one) - qRed(other)) + std::abs(qGreen(one) - qGreen(other))
        + std::abs(qBlue(one) - qBlue(other));
}

/// The points at which `early` differs most from `final`, one in each band across the picture, where a picture that
/// is not finished shows itself. Only points where the bare page, `finished`, looks as `final` does can tell: the
/// product flattens effects such as a tilt into pictures, so at some points the bare page never looks as the product's
/// picture does, and a floor that waited for those would wait for good.
QList<Probe> probesOf(const QImage& early, const QImage& final, const QImage& finished)
{
    constexpr int bands = 8;
    constexpr int rowsOfBand = 6;
    constexpr int columns = 16;
    constexpr int noticeable = 48;
    const int step = final.height() / (bands * rowsOfBand);
    QList<Probe> probes;
    for (int band = 0; band < bands; ++band) {
        std::optional<Probe> best;
        int most = noticeable;
        for (int row = 0; row < rowsOfBand; ++row) {
            const int y = (band * rowsOfBand + row) * step + step / 2;
            for (int column = 0; column < columns; ++column) {
                const int x = (2 * column + 1) * final.width() / (2 * columns);
                const QRgb wanted = final.pixel(x, y);
                if (!isNear(finished.pixel(x, y), wanted))
                    continue;
                if (const int difference = distance(early.pixel(x, y), wanted); difference > most) {
                    most = difference;
                    best = {{x, y}, wanted};
                }
            }
        }
        if (best)
            probes.append(*best);
    }
    return probes;
}

/// Whether `image` looks as `wanted` does at nearly every point of a grid across it.
bool looksAlike(const QImage& image, const QImage& wanted)
{
    if (image.size() != wanted.size())
        return false;
    constexpr int side = 32;
    constexpr double nearlyAll = 0.97;
    int alike = 0;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const QPoint point((2 * column + 1) * image.width() / (2 * side),
                               (2 * row + 1) * image.height() / (2 * side));
            alike += isNear(image.pixel(point), wanted.pixel(point));
        }
    }
    return alike >= nearlyAll * side * side;
}

class BareView {
public:
    BareView()
    {
        m_view.setAttribute(Qt::WA_DontShowOnScreen);
        m_view.setAttribute(Qt::WA_TranslucentBackground);
        m_view.setPage(m_page);
        m_page->setBackgroundColor(Qt::transparent);
        m_view.resize(canvas * scale / m_view.devicePixelRatioF());
        m_view.show();
    }

    ~BareView() { m_profile.withdraw(m_address); }

    /// Until the view shows `probes` as they are wanted, or anything when there are none, and then looks as
    /// `finished` does when that is given; in milliseconds.
    QCoro::Task<double> draw(QByteArray html, QList<Probe> probes, QImage finished = {})
    {
        co_await load(""); // An empty page shows nothing, so any picture seen later is of the page.
        co_await until([&] { return qAlpha(colourAt(m_view.rect().center())) == 0; });

        QElapsedTimer clock;
        clock.start();
        co_await load(html);
        co_await until([&] {
            return qAlpha(colourAt(m_view.rect().center())) != 0
                && std::ranges::all_of(probes, [&](const Probe& probe) {
                       return isNear(colourAt(probe.point / m_view.devicePixelRatioF()), probe.colour);
                   });
        });
        // A few probes can all be right while a picture is still missing: the engine leaves out of its frames a large
        // one that it has not decoded yet. So the whole is checked too, as the product waits for all of its pictures.
        // Bounded as every other wait: a page that Drovik now draws otherwise than the bare view would hold the
        // bench here for good.
        constexpr auto longest = 60s;
        QElapsedTimer looking;
        looking.start();
        do {
            if (std::chrono::milliseconds(looking.elapsed()) >= longest)
                throw Error("The bare view's picture never came to look as its finished one did.");
            const QImage image = shot();
            m_picture = co_await inBackground([image] { return bitmaps::fitted(image, image.size(), true); });
        } while (!finished.isNull() && !looksAlike(m_picture, finished));
        if (!co_await inBackground([this] { return bitmaps::png(m_picture); }))
            throw Error("The floor's picture could not be encoded.");
        co_return clock.nsecsElapsed() / 1e6;
    }

    /// What the view shows once it has finished: once it looks as `wanted` does at nearly every point, or has not
    /// changed for a long while. A page of large filters takes the bare engine seconds, longer on a busy machine, and
    /// the view shows none of it until it has all been drawn, so no fixed wait would do.
    QCoro::Task<QImage> finished(QImage wanted)
    {
        constexpr auto poll = 250ms;
        constexpr auto stillForLong = 8s;
        constexpr auto longest = 90s;
        QElapsedTimer waited;
        waited.start();
        QElapsedTimer still;
        still.start();
        QImage last;
        for (;;) {
            QImage image
                = co_await inBackground([image = shot()] { return bitmaps::fitted(image, image.size(), true); });
            if (image != last)
                still.restart();
            if (looksAlike(image, wanted) || std::chrono::milliseconds(still.elapsed()) >= stillForLong
                || std::chrono::milliseconds(waited.elapsed()) >= longest)
                co_return image;
            last = std::move(image);
            co_await delay(poll);
        }
    }

    const QImage& picture() const { return m_picture; }

private:
    QCoro::Task<> load(QByteArray html)
    {
        m_profile.withdraw(m_address);
        m_address = m_profile.publish(html);
        const Completion<> loaded;
        QObject::connect(
            m_page, &QWebEnginePage::loadFinished, m_page, [loaded] { loaded.resolve(); }, Qt::SingleShotConnection);
        m_page->load(m_address);
        co_await loaded.wait();
        // A navigation resets the zoom; set at once, it is applied before the first frame.
        m_page->setZoomFactor(scale / m_view.devicePixelRatioF());
    }

    QImage shot()
    {
        QImage image = bitmaps::transparent(canvas * scale);
        image.setDevicePixelRatio(m_view.devicePixelRatioF());
        m_view.render(&image, {}, {}, QWidget::DrawChildren);
        image.setDevicePixelRatio(1);
        return image;
    }

    QRgb colourAt(QPoint point) { return m_view.grab(QRect(point, QSize(1, 1))).toImage().pixel(0, 0); }

    RenderProfile m_profile;
    QWebEngineView m_view;
    QWebEnginePage* m_page = new QWebEnginePage(&m_profile, &m_view);
    QUrl m_address;
    QImage m_picture;
};

} // namespace

QCoro::Task<Measured> floorOf(Workbench& bench, Workbench::Set set)
{
    const QByteArray html = (co_await inBackground([&] { return bench.firstPageHtml(set); })).toUtf8();
    const QByteArray png = co_await bench.send("GET", set.address("/composite", "&page=p0"));
    const QImage wanted = co_await inBackground([png] { return QImage::fromData(png, "PNG"); });
    const auto view = std::make_shared<BareView>();
    co_await view->draw(html, {}); // The first page also starts the web engine.
    const QImage finished = co_await view->finished(wanted);
    const QList<Probe> probes = probesOf(view->picture(), wanted, finished);
    co_return [view, html, probes, finished] { return view->draw(html, probes, finished); };
}
