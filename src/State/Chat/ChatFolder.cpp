/*
 * Readies a folder for each set and puts a reduced JPEG of the page's render in it. A failed
 * download is carried on as empty data, which decodes to no image, so the folder then comes back
 * without a picture.
 */
#include "State/Chat/ChatFolder.h"

#include "Net/APIClient.h"
#include "Support/Async.h"
#include "Support/Files.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

namespace {

constexpr int pictureWidth = 720;
constexpr int jpegQuality = 82;

std::optional<QByteArray> downscaled(const QByteArray& data)
{
    const QImage source = QImage::fromData(data);
    if (source.isNull())
        return std::nullopt;
    // Keeps the proportions: a render of 1290 by 2796 becomes 720 by 1561. The cast preserves the
    // fraction for rounding.
    const int height = qRound(static_cast<double>(pictureWidth) * source.height() / source.width());
    const QImage image = source.scaled(pictureWidth, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QBuffer jpeg;
    return image.save(&jpeg, "JPEG", jpegQuality) ? std::optional(jpeg.data()) : std::nullopt;
}

} // namespace

QCoro::Task<ChatFolder> ChatFolder::prepare(APIClient& client, QString setId, QUrl render)
{
    // A slash would open a subfolder, so `a/b` becomes `a_b`. A name that is still no single path
    // component gets an underscore in front.
    const QString name = setId.replace('/', '_');
    const QString path
        = files::privateTemporaryFolder() + "/drovik-chat/" + (files::isOneComponent(name) ? name : '_' + name);
    const QString picture = path + "/current.jpg";
    files::makeFolder(path);
    // Otherwise the picture of an earlier turn would stay in the folder when this download fails.
    QFile::remove(picture);

    const QByteArray data = (co_await attempt(client.downloadImage(render))).value_or(QByteArray());
    co_return co_await inBackground([=] {
        const std::optional<QByteArray> jpeg = downscaled(data);
        if (!jpeg)
            return ChatFolder{path};
        files::write(picture, *jpeg);
        return ChatFolder{path, picture};
    });
}
