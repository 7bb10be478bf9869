/*
 * Joins requests for the same picture into one download and answers them together. `image` looks
 * in the cache, then puts a waiter on the address's list, and the first caller starts `load`.
 * `load` downloads, decodes in the background, fills the cache and resolves the waiters. An entry
 * in `m_inFlight` therefore means that a load for the address is under way.
 */
#include "Net/ImageStore.h"

#include "Net/APIClient.h"
#include "Support/Async.h"
#include "Support/Pictures.h"

namespace {

QCoro::Task<QImage> decoded(QCoro::Task<Download> download)
{
    const QByteArray data = (co_await download).data;
    co_return co_await inBackground([data] { return pictures::decode(data); });
}

qsizetype bitmapBytes(const QImage& image)
{
    // Counts four bytes a pixel, so a picture of 621 by 1344 costs 3,338,496. Starting with
    // `qsizetype` keeps the product from being worked out in int.
    return qsizetype(4) * image.width() * image.height();
}

} // namespace

ImageStore::ImageStore(APIClient& client, qsizetype costLimit)
    : m_client(client)
    , m_cache(costLimit)
{
}

QCoro::Task<std::optional<QImage>> ImageStore::image(QUrl url)
{
    if (const std::optional<QImage> hit = cached(url))
        co_return hit;

    // This must be read before `operator[]` below, which creates the entry.
    const bool isLoading = m_inFlight.contains(url);
    const Waiter waiter;
    // The waiter joins the list before `load` is called, because a QCoro task starts at once and
    // could take the list before the call returns.
    m_inFlight[url].append(waiter);
    if (!isLoading)
        load(url);
    co_return co_await waiter.wait();
}

std::optional<QImage> ImageStore::cached(const QUrl& url) const
{
    const QImage* image = m_cache.object(url);
    // The cache owns the object and may delete it at a later insert, so the caller gets a copy.
    return image ? std::optional(*image) : std::nullopt;
}

void ImageStore::drop()
{
    m_cache.clear();
}

QCoro::Task<> ImageStore::load(QUrl url)
{
    const std::optional<QImage> image = co_await whileAlive(this, attempt(decoded(m_client.download(url))));
    // The cache takes ownership, and deletes a picture at once if it costs more than the limit.
    // The waiters get `image`, which does not depend on that.
    if (image)
        m_cache.insert(url, new QImage(*image), bitmapBytes(*image));
    // `take` removes the entry before a waiter resumes, so one that asks again after a failure
    // starts a new load.
    for (const Waiter& waiter : m_inFlight.take(url))
        waiter.resolve(image);
}
