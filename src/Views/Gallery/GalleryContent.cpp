/*
 * Builds the `/composite` addresses of a page's pictures from set, platform, theme, language and
 * version, and looks up page labels. Thumbnail and full size differ only in `thumb=1`.
 */
#include "Views/Gallery/GalleryContent.h"

#include "Net/APIClient.h"

namespace {

QUrl composite(const GalleryContent& content, const QString& page, const QString& locale, QueryItems query)
{
    query.insert(pageQuery(content.set, page, content.os, content.theme, locale));
    query.insert("v", content.version);
    return APIClient::url("/composite", query);
}

} // namespace

QUrl GalleryContent::thumbnail(const QString& page, const QString& locale) const
{
    return composite(*this, page, locale, {{"thumb", "1"}});
}

QUrl GalleryContent::fullSize(const QString& page, const QString& locale) const
{
    return composite(*this, page, locale, {});
}

QString GalleryContent::labelOf(const QString& page) const
{
    // An id that is missing from `pages` serves as its own label.
    const auto found = std::ranges::find(pages, page, &SetPage::id);
    return found == pages.end() ? page : found->label;
}
