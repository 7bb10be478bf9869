#pragma once

#include "Local/LocalBackend.h"
#include "Local/RenderStages.h"
#include "Samples.h"

#include <QTemporaryDir>

/// A real backend on a temporary library, and the means to fill it.
class Workbench {
public:
    enum class Look { plain, tiltedWithStickers, largeStickers };

    /// A sticker of a page, as the peer draws it too: where its centre is and how wide it is, in CSS pixels.
    struct Sticker {
        QByteArray png;
        double x = 0;
        double y = 0;
        double width = 0;
        double rotate = 0;
        double opacity = 1;
    };

    /// A set of iOS pages, named "p0", "p1" and so on, each with a screenshot and a title in every language.
    struct Set {
        QString id;
        /// The PNG that every page shows.
        QByteArray screenshot;
        QJsonObject texts;
        QJsonObject styles;
        /// The stickers that every page shows.
        QList<Sticker> stickers;

        /// The address of a route for this set; `more` goes on with the query: "&page=p0".
        QString address(const QString& path, const QString& more = {}) const;
    };

    LocalBackend& backend() { return m_backend; }
    /// As XDG_DATA_HOME, it gives the application this library.
    QString folder() const { return m_folder.path(); }

    /// The body of the reply. Throws when the request fails.
    QCoro::Task<QByteArray> send(QString method, QString address, QByteArray body = {});
    QCoro::Task<> get(QString address);
    /// Gets a picture that the backend has to render, and gives how long each stage of it took.
    QCoro::Task<RenderStages> render(QString address);

    QCoro::Task<Set> addSet(int pages, int languages, Look look = Look::plain, Screenshot kind = Screenshot::interface,
                            Colours colours = Colours::untagged);

    /// Gives the page a new title in every language.
    QCoro::Task<Set> withTitle(Set set, QString page, QString title);
    /// Adds `by` to the number `property` of every layer of the page: "rotate" turns them, "x" moves them.
    QCoro::Task<Set> withLayersChanged(Set set, QString page, QString property, double by);

    /// The HTML that the backend composes for the first page in English, with the screenshot as pages draw it.
    QString firstPageHtml(const Set& set) const;

private:
    QCoro::Task<Response> reply(QString method, QString address, QByteArray body = {});
    QCoro::Task<QJsonObject> post(QString address, QJsonObject body);
    QCoro::Task<QJsonObject> styleOf(Look look, Set& set);
    QCoro::Task<QJsonArray> stickerLayers(Set& set, QList<Sticker> stickers);

    QTemporaryDir m_folder;
    LocalBackend m_backend{{.library = {m_folder.filePath("Drovik")}, .checkoutSearchStart = m_folder.path()}};
};
