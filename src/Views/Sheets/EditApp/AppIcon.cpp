/*
 * Decodes, cuts and scales a picture in the background, then encodes it, so that the bytes and the
 * image come from the same pixels.
 */
#include "Views/Sheets/EditApp/AppIcon.h"

#include "Support/Async.h"
#include "Support/Files.h"
#include "Support/Pictures.h"

namespace {

constexpr int iconSide = 512;

QImage middleSquare(const QImage& picture)
{
    const int side = std::min(picture.width(), picture.height());
    // 800 by 600 gives a side of 600, cut from x 100, y 0. The cut is square, so ignoring the
    // aspect ratio distorts nothing.
    return picture.copy((picture.width() - side) / 2, (picture.height() - side) / 2, side, side)
        .scaled(iconSide, iconSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace

QCoro::Task<AppIcon> AppIcon::fromFile(QString path)
{
    const QImage image
        = co_await inBackground([path] { return middleSquare(pictures::decode(files::read(path).value_or(""))); });
    const Picture picture = co_await pictures::fromImage(image);
    co_return AppIcon{picture.data, image};
}
