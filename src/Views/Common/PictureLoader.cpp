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
    const int token = ++m_token;
    ImageStore& images = services().images;
    std::optional<QImage> image = m_source.isEmpty() ? QImage() : images.cached(m_source);
    if (!image) {
        show(m_keepsPrevious ? m_image : QImage(), true);
        image = co_await whileAlive(this, images.image(m_source));
    }
    if (token == m_token)
        show(image.value_or(QImage()), false);
}

void PictureLoader::show(const QImage& image, bool isLoading)
{
    m_image = image;
    m_isLoading = isLoading;
    emit imageChanged();
    emit changed();
}
