/*
 * Keeps one language's row in step with the shared gallery model and `GalleryState`: page order,
 * thumbnail addresses, pending pages and cut titles are recomputed on their signals. During a
 * drag, `m_isMoving` shields the local order from the stored one until `finishMove` saves it or
 * `cancelMove` drops it. Opening a page and exporting are handed to the app and gallery models.
 */
#include "Views/Gallery/LanguageRowState.h"

#include "Net/ImageStore.h"
#include "State/Library/AppModel.h"
#include "State/Library/GalleryModel.h"
#include "Support/Change.h"

void LanguageRowState::start()
{
    const GalleryModel& model = services().gallery;
    follow(model, &GalleryModel::exportingChanged);
    connect(&model, &GalleryModel::orderChanged, this, &LanguageRowState::followOrder);
    connect(&model, &GalleryModel::readyChanged, this, &LanguageRowState::followRenders);
    connect(m_gallery, &GalleryState::pagesChanged, this, &LanguageRowState::cancelMove);
    connect(m_gallery, &GalleryState::subjectChanged, this, &LanguageRowState::forgetThumbnails);
    connect(m_gallery, &GalleryState::contentChanged, this, &LanguageRowState::followOrder);
    connect(m_gallery, &GalleryState::contentChanged, this, &LanguageRowState::followRenders);
    connect(m_gallery, &GalleryState::cutTitlesChanged, this, &LanguageRowState::followCutTitles);
    // A row can be made after the gallery has sent its signals, so it reads the present state once
    // by itself.
    followOrder();
    followRenders();
    followCutTitles();
}

void LanguageRowState::followCutTitles()
{
    QVariantMap cuts;
    for (const SetPage& page : m_gallery->content().pages)
        if (const QString notice = m_gallery->cutTitle(m_locale, page.id); !notice.isEmpty())
            cuts.insert(page.id, notice);
    if (::change(m_cutTitles, cuts))
        emit cutTitlesChanged();
}

QStringList LanguageRowState::storedOrder() const
{
    return services().gallery.row(m_locale, m_gallery->content().pages);
}

void LanguageRowState::followOrder()
{
    if (!m_isMoving && ::change(m_order, storedOrder()))
        emit orderChanged();
}

void LanguageRowState::followRenders()
{
    const GalleryContent& content = m_gallery->content();
    if (!content.version)
        return;

    const GalleryModel& model = services().gallery;
    // Starts from the present map, so a page that is being rendered again keeps its last address
    // while it is also listed as pending.
    QVariantMap thumbnails = m_thumbnails;
    QStringList pending;
    for (const SetPage& page : content.pages) {
        // Asking for a thumbnail that does not exist yet would render it, out of turn and beside the warm-up.
        const QUrl address = content.thumbnail(page.id, m_locale);
        if (model.isReady(m_locale, page.id) || services().images.cached(address))
            thumbnails.insert(page.id, address);
        else if (model.ready())
            pending.append(page.id);
    }
    if (::change(m_thumbnails, thumbnails))
        emit thumbnailsChanged();
    if (::change(m_pending, pending))
        emit pendingChanged();
}

void LanguageRowState::forgetThumbnails()
{
    m_thumbnails.clear();
    emit thumbnailsChanged();
}

void LanguageRowState::move(const QString& page, int position)
{
    const qsizetype from = m_order.indexOf(page);
    if (from < 0)
        return;
    // The page was found, so the upper bound is at least 0. In [a, b, c], moving a to 9 is clamped
    // to 2 and gives [b, c, a].
    const qsizetype to = std::clamp<qsizetype>(position, 0, m_order.size() - 1);
    if (to == from)
        return;
    m_isMoving = true;
    m_order.move(from, to);
    emit orderChanged();
}

void LanguageRowState::finishMove()
{
    // Clearing the flag within the test makes a second call do nothing, and a page dropped back
    // where it began causes no save.
    if (std::exchange(m_isMoving, false) && m_order != storedOrder())
        services().gallery.saveRow(m_order, m_locale);
}

void LanguageRowState::cancelMove()
{
    // Cleared first, as `followOrder` leaves the order alone during a move.
    m_isMoving = false;
    followOrder();
}

void LanguageRowState::edit(const QString& page)
{
    // Language and page are chosen before the switch, so that the editor comes to the front with
    // them.
    app().setActiveLocale(m_locale);
    app().setActivePage(page);
    app().setWorkspace(Workspace::editor);
}

bool LanguageRowState::isExporting() const
{
    return services().gallery.exporting() == m_locale;
}

bool LanguageRowState::canExport() const
{
    // The model is shared, so an export in one language makes this false in every row.
    return !services().gallery.exporting();
}

void LanguageRowState::exportPage(const QString& page)
{
    services().gallery.exportOne(page, m_locale, static_cast<int>(m_order.indexOf(page)));
}

void LanguageRowState::exportLanguage()
{
    services().gallery.exportZip(m_locale);
}

void LanguageRowState::exportAllLanguages()
{
    services().gallery.exportZip();
}
