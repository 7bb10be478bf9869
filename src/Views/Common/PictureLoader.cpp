/*
 * Shows a picture from the store's cache at once, or a placeholder while it is fetched. Addresses
 * set before `start` are only stored.
 */
#include "Views/Common/PictureLoader.h"

#include "Net/ImageStore.h"
#include "Support/Async.h"

void PictureLoader::start()
{
    m_isStarted = true;
    load();
}

void PictureLoader::setSource(const QUrl& source)
{
    if (source == m_source)
        return;
    m_source = source;
    if (m_isStarted)
        load();
}

QCoro::Task<> PictureLoader::load()
{
    // Raised before the cache is asked, so that a cached picture also outdates a fetch still under
    // way.
    const int token = ++m_token;
    ImageStore& images = services().images;
    if (const std::optional<QImage> known = m_source.isEmpty() ? QImage() : images.cached(m_source)) {
        show(*known, false);
        co_return;
    }

    show(m_keepsPrevious ? m_image : QImage(), true);
    const std::optional<QImage> fetched = co_await whileAlive(this, images.image(m_source));
    if (token != m_token)
        co_return;
    // Must be read before `show` replaces the image; a kept previous picture means no `arrived`.
    const bool replacesPlaceholder = fetched && m_image.isNull();
    show(fetched.value_or(QImage()), false);
    if (replacesPlaceholder)
        emit arrived();
}

void PictureLoader::show(const QImage& image, bool isLoading)
{
    m_image = image;
    m_isLoading = isLoading;
    emit imageChanged();
    emit changed();
}
