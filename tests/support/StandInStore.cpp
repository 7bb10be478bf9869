/*
 * Imitates a store's lookup service on a loopback server. Adding an app serves its generated
 * pictures and files a listing with their addresses, which the lookup handler then returns by id.
 */
#include "support/StandInStore.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>

StandInStore::StandInStore()
{
    server.serve("/lookup", [this](const Request& request) {
        // Listings are read anew for each request, so a test may change them at any time. An
        // unknown id gets a `resultCount` of 0, not an error.
        QJsonArray results;
        if (const QString id = request.query["id"]; listings.contains(id))
            results.append(listings[id]);
        return Response::json(QJsonObject{{"resultCount", results.size()}, {"results", results}});
    });
}

QString StandInStore::addApp(const QString& id, const QString& name, int screenshots)
{
    QJsonArray screenshotUrls;
    for (int index = 0; index < screenshots; ++index) {
        const QString path = QString("/%1/screenshot-%2.png").arg(id).arg(index + 1);
        // Hues step by 50 degrees and wrap: the first is 0, the ninth 400 % 360 = 40.
        screenshotUrls.append(addPicture(path, {196, 426}, QColor::fromHsv(index * 50 % 360, 150, 230)).toString());
    }

    const QString link = "https://apps.example.com/us/app/id" + id;
    listings[id] = {{"trackName", name},
                    {"artistName", "Example Studio"},
                    {"primaryGenreName", "Productivity"},
                    {"trackViewUrl", link},
                    {"artworkUrl100", addPicture(u'/' + id + "/icon.png", {100, 100}, Qt::darkCyan).toString()},
                    {"screenshotUrls", screenshotUrls}};
    return link;
}

QUrl StandInStore::addPicture(const QString& path, QSize size, const QColor& color)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    QBuffer png;
    picture.save(&png, "PNG");
    return server.serve(path, Response{.mime = "image/png", .body = png.data()});
}
