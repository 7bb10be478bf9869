// What the steps of the sheet offer, and what the user picks there.

#include "Views/Generate/GenerateFlow.h"

#include "Support/Async.h"
#include "Views/Generate/GenerateRows.h"

#include <QImage>

namespace {

// Only this many stickers are decoded, however many the design has.
constexpr qsizetype mostStickers = 6;
constexpr int thumbnailSide = 96;

// Files that cannot be read are skipped, so six stickers with two unreadable files give four
// images. Each image is fitted into the square with its proportions kept: 192 by 96 becomes 96 by
// 48, and smaller images are enlarged.
QVariantList thumbnails(const QList<StickerAsset>& stickers)
{
    QVariantList images;
    for (const StickerAsset& sticker : stickers) {
        if (const QImage image(sticker.path); !image.isNull())
            images.append(image.scaled(thumbnailSide, thumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    return images;
}

} // namespace

void GenerateFlow::chooseTool(const QString& id)
{
    // Held only in this state until the primary button saves it.
    m_chosen = aiTool(id);
    update();
}

QString GenerateFlow::selectionText() const
{
    return QString("%1 of %2 selected").arg(m_shown.selected.size()).arg(m_shown.screens.size());
}

void GenerateFlow::toggleScreen(const QString& id)
{
    QSet<QString> ids = m_shown.selected;
    // `remove` returns false if the id was absent, which makes this a toggle. The changed copy
    // goes to the job, and `m_shown` follows in `refresh`.
    if (!ids.remove(id))
        ids.insert(id);
    if (job())
        job()->setSelected(ids);
}

void GenerateFlow::toggleAllScreens()
{
    QSet<QString> ids;
    // Anything short of a full selection selects all: with 2 of 5 ticked, all 5 ids are sent. With
    // 5 of 5, the set stays empty and clears the selection.
    if (!areAllSelected()) {
        for (const FoundScreen& screen : std::as_const(m_shown.screens))
            ids.insert(screen.id);
    }
    if (job())
        job()->setSelected(ids);
}

QVariantMap GenerateFlow::look() const
{
    return generateRows::look(m_shown.design);
}

QVariantMap GenerateFlow::support() const
{
    return generateRows::support(m_shown.support);
}

QCoro::Task<> GenerateFlow::loadStickers()
{
    const std::optional<AppDesign> design = m_shown.design;
    if (!design)
        co_return;
    // Captured by value below, so the background work reads its own list, not a member that may
    // change meanwhile.
    const QList<StickerAsset> first = design->stickerAssets.mid(0, mostStickers);
    const QVariantList images = co_await whileAlive(this, inBackground([first] { return thumbnails(first); }));
    // A newer design may have arrived during the decoding; its own call loads its stickers, and
    // these must not replace them.
    if (design != m_shown.design)
        co_return;
    m_stickers = images;
    emit findingsChanged();
}

void GenerateFlow::chooseDirection(const QString& id)
{
    // An id that names no direction is ignored.
    if (const auto direction = styleDirection(id); direction && job())
        job()->setDirection(*direction);
}

void GenerateFlow::setRating(const QString& rating)
{
    if (job())
        job()->setRating(rating);
}

void GenerateFlow::setReview(const QString& review)
{
    if (job())
        job()->setReview(review);
}
