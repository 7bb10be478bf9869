/*
 * Shows slides from one of two sources: a language's row of the gallery, or the app's store
 * listing. `m_language` tells them apart and is empty for the listing. Both openers and `step` go
 * through `show`, which keeps the index in range. An open row also follows the gallery's content,
 * while a listing does not.
 */
#include "Views/Gallery/LightboxState.h"

#include "State/Library/AppModel.h"
#include "State/Library/GalleryModel.h"
#include "Views/Gallery/ListingState.h"

void LightboxState::start()
{
    connect(m_gallery, &GalleryState::setChanged, this, &LightboxState::close);
    connect(&app(), &AppModel::activeAppChanged, this, &LightboxState::close);
    connect(m_gallery, &GalleryState::contentChanged, this, &LightboxState::followContent);
}

QString LightboxState::detail() const
{
    const QString place = QString("%1 of %2").arg(m_index + 1).arg(m_slides.size());
    // The name comes last: a right-to-left one would draw the numbers after it into its own direction.
    return m_language ? place + " · " + m_language->flag + u' ' + m_language->nativeName : place;
}

void LightboxState::openPage(const QString& locale, int position)
{
    const QList<LocaleRef>& locales = m_gallery->content().locales;
    const auto language = std::ranges::find(locales, locale, &LocaleRef::code);
    if (language == locales.end())
        return;
    m_language = *language;
    show(slidesOfRow(), position);
}

void LightboxState::openListing(int position)
{
    const QList<QUrl> thumbnails = ListingState::thumbnailsOf(app());
    QList<Slide> slides;
    // Thumbnails pair with pictures by position: `slides.size()` is the index of the slide being
    // added, and a missing thumbnail gives an empty address.
    for (const QUrl& picture : app().appStoreScreenshots(2000, "png"))
        slides.append({"App Store", thumbnails.value(slides.size()), picture});
    // Cleared before `show` emits `changed`, since `detail` depends on it.
    m_language.reset();
    show(slides, position);
}

void LightboxState::step(int distance)
{
    if (m_isOpen)
        show(m_slides, m_index + distance);
}

void LightboxState::show(const QList<Slide>& slides, qsizetype index)
{
    m_slides = slides;
    m_isOpen = !m_slides.isEmpty();
    // With 5 slides, a step on from index 4 asks for 5 and stays at 4.
    m_index = m_isOpen ? std::clamp<qsizetype>(index, 0, m_slides.size() - 1) : 0;
    emit changed();
}

void LightboxState::followContent()
{
    if (!m_isOpen || !m_language)
        return;
    const GalleryContent& content = m_gallery->content();
    // While pages and language remain but the version is absent, the present slides stay. A reload
    // keeps the position, not the page: index 4 in a row that shrank to 3 slides becomes 2.
    if (content.pages.isEmpty() || !content.locales.contains(*m_language))
        close();
    else if (content.version)
        show(slidesOfRow(), m_index);
}

QList<LightboxState::Slide> LightboxState::slidesOfRow() const
{
    const GalleryContent& content = m_gallery->content();
    const GalleryModel& model = services().gallery;
    const QString locale = m_language->code;

    QList<Slide> slides;
    for (const QString& page : model.row(locale, content.pages)) {
        Slide& slide = slides.emplace_back(content.labelOf(page));
        if (!content.version)
            continue;
        slide.picture = content.fullSize(page, locale);
        // The address of a thumbnail that is not ready would have it rendered out of turn.
        if (model.isReady(locale, page))
            slide.thumbnail = content.thumbnail(page, locale);
    }
    return slides;
}
