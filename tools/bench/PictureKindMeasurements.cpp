/*
 * Times the render of a page with a tagged picture against the same page with its untagged twin,
 * and reports the ratio of the medians. Each picture of a pair gets its own one-page set on a
 * shared bench, and the two sets are then edited and rendered in turn, so that both meet the same
 * conditions.
 */
#include "Local/Storage/ImageFiles.h"
#include "Measurements.h"
#include "Report.h"
#include "Support/Async.h"
#include "Timing.h"
#include "Workbench.h"
#include "support/TestPictures.h"

// The kinds of tagged picture that the web engine draws slower than their untagged twins, which pages draw from sRGB
// copies: each beside its twin, on the same page after the same title edit.

namespace {

struct Kind {
    QString name;
    QByteArray tagged;
    QByteArray untagged;
};

QList<Kind> kinds()
{
    const QImage interface = QImage::fromData(sampleScreenshot(Screenshot::interface));
    const QImage photo = QImage::fromData(sampleScreenshot(Screenshot::photo));
    const QColorSpace displayP3 = QColorSpace::DisplayP3;
    constexpr int quality = 90;
    // Both twins of a retagged pair go through the same encoder at the same quality, so that the
    // profile is what differs. The CMYK picture is the exception: its twin is the plain JPEG that
    // also serves the photograph before it.
    return {
        {"a WebP screenshot with a Display P3 profile", retagged(interface, displayP3, "WEBP", quality),
         retagged(interface, {}, "WEBP", quality)},
        {"a JPEG photograph in Display P3", retagged(photo, displayP3, "JPEG", quality),
         retagged(photo, {}, "JPEG", quality)},
        {"a CMYK JPEG photograph with a profile", cmykJpeg(photo, cmykProfile()), retagged(photo, {}, "JPEG", quality)},
        {"a palette PNG screenshot in Display P3", formedPicture(PixelForm::palette, interface),
         formedPicture(PixelForm::palette, interface, false)},
        {"a grey PNG screenshot with a grey profile", formedPicture(PixelForm::grey, interface),
         formedPicture(PixelForm::grey, interface, false)},
    };
}

/// A set of one page that shows the picture.
QCoro::Task<Workbench::Set> showing(Workbench& bench, QByteArray picture)
{
    Workbench::Set set = co_await bench.addSet(1, 1);
    set.screenshot = picture;
    const QUrl url(LocalBackend::baseURL.toString() + set.address("/api/screen", "&page=p0"));
    // The type is sniffed from the bytes, as the kinds mix WebP, JPEG and PNG.
    const Response reply
        = co_await bench.backend().handle(Request::fromUrl(url, "POST", picture, images::sniffMime(picture, {})));
    // Going on after a refusal would time a page without the picture under test.
    if (!reply.isSuccess())
        throw Error("The backend refused a screenshot: " + QString::fromUtf8(reply.body));
    co_return set;
}

QCoro::Task<> renderOnce(Workbench& bench, QString address)
{
    co_await bench.render(address);
}

} // namespace

QCoro::Task<> measurePictureKinds(Report& report)
{
    Workbench bench;
    for (const Kind& kind : co_await inBackground([] { return kinds(); })) {
        std::array<Workbench::Set, 2> sets{co_await showing(bench, kind.tagged),
                                           co_await showing(bench, kind.untagged)};
        std::array<QList<double>, 2> times;
        // Both ends are included, so each list receives countedRuns + 1 times.
        for (int run = 0; run <= countedRuns; ++run) {
            const QString title = "Plan your whole week, take " + QString::number(run);
            // Each goes first every other run, so that what the one before leaves behind slows both alike.
            for (const std::size_t row : {std::size_t(run % 2), std::size_t(1 - run % 2)}) {
                // The edit is awaited before the clock starts, so only the render is timed. The
                // returned set replaces the old one, and the address is built from it.
                sets[row] = co_await bench.withTitle(sets[row], "p0", title);
                const QString address = sets[row].address("/composite", "&page=p0");
                times[row].append(co_await timeOf([&bench, address] { return renderOnce(bench, address); }));
            }
        }
        const double tagged = medianOfRuns(times[0]);
        const double untagged = medianOfRuns(times[1]);
        // A tagged median of 60 ms against 50 ms untagged is reported as 1.2.
        report.add(kind.name + ", tagged against untagged", tagged / untagged, 1.15, "times",
                   QString("%1 ms, untagged %2 ms").arg(tagged, 0, 'f', 1).arg(untagged, 0, 'f', 1));
    }
}
