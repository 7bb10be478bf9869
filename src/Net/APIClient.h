#pragma once

#include "Net/APIError.h"
#include "Net/AppConfig.h"
#include "Net/KesmoText.h"
#include "Net/Platform.h"
#include "Net/Replies.h"
#include "Net/SetPage.h"
#include "Net/Style/KesmoStyle.h"
#include "Net/TextFitReport.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <memory>

class Carrier;
class QNetworkAccessManager;

/// The parameters of an address; one without a value is left out.
using QueryItems = QMap<QString, std::optional<QString>>;

/// The query that names one page of a set on one platform, in one appearance and language.
QueryItems pageQuery(const QString& set, const QString& page, DeviceOS os, ThemeName theme, const QString& locale);

/// The page ids of a set in display order, by language code.
using OrderDocument = QMap<QString, QStringList>;

/// What `updateSet` changes. An inner optional that is empty clears the value: `.appId = std::optional<QString>()`.
struct SetChanges {
    std::optional<QString> name;
    std::optional<std::optional<QString>> appId;
    std::optional<std::optional<QStringList>> locales;
};

/// What `updateApp` changes; the profile is always replaced.
struct AppChanges {
    std::optional<QString> name;
    std::optional<QString> developer;
    std::optional<QString> icon;
    bool clearIcon = false;
    QJsonObject profile;
};

/// The typed way to the backend: one operation for each route, one request for each call, nothing cached or retried.
/// A refusal throws `APIError`, a reply of the wrong shape `json::DecodingError`. Use it on the main thread.
/// Work that waits for a reply goes no further once the client is gone.
class APIClient : public QObject {
public:
    /// How long a request may take; nothing lets it take as long as it needs.
    using TimeLimit = std::optional<std::chrono::milliseconds>;
    static constexpr TimeLimit standardLimit = std::chrono::seconds(60);

    explicit APIClient(Carrier& carrier);
    ~APIClient() override;

    /// Starts the backend, and throws why it cannot.
    QCoro::Task<> open();

    /// The address of a path on the private scheme; an empty one unless the path is absolute.
    static QUrl url(const QString& path, const QueryItems& query = {});

    QCoro::Task<QByteArray> send(QString method, QString path, QueryItems query = {}, QByteArray body = {},
                                 QString contentType = {});
    /// Fetches from the backend, or from the network for http and https.
    QCoro::Task<Download> download(QUrl url, TimeLimit limit = standardLimit);
    /// As `download`, but a reply that is no picture throws `APIError::notAnImage`.
    QCoro::Task<QByteArray> downloadImage(QUrl url);

    // Sets, their pages and their documents. A document is always saved whole.
    QCoro::Task<AppConfig> config();
    QCoro::Task<KesmoSet> createSet(QString name, std::optional<QString> appId, std::optional<QStringList> locales);
    QCoro::Task<KesmoSet> duplicateSet(QString from, QString name);
    QCoro::Task<> updateSet(QString id, SetChanges changes);
    QCoro::Task<> deleteSet(QString id);
    QCoro::Task<QList<SetPage>> pages(QString set);
    QCoro::Task<> savePages(QString set, QList<SetPage> pages);
    QCoro::Task<TextsDocument> texts(QString set);
    QCoro::Task<> saveTexts(QString set, TextsDocument texts);
    QCoro::Task<StylesDocument> styles(QString set);
    QCoro::Task<> saveStyles(QString set, StylesDocument styles);
    QCoro::Task<OrderDocument> order(QString set);
    QCoro::Task<> saveOrder(QString set, OrderDocument order);
    QCoro::Task<ScreenTextsResponse> screenTexts(QString set, QString page, DeviceOS os, ThemeName theme,
                                                 QString locale);

    // Apps.
    QCoro::Task<StoreListing> lookupApp(QString url);
    QCoro::Task<> trackApp(QString appId, QJsonObject info);
    /// Gives the new app's id.
    QCoro::Task<QString> addUnlistedApp(QString name, QString developer, QJsonObject profile);
    /// Gives the id that the app has from now on.
    QCoro::Task<QString> linkApp(QString appId, QString url);
    QCoro::Task<> updateApp(QString appId, AppChanges changes);
    QCoro::Task<> deleteApp(QString appId);
    /// Gives the icon's path, for `AppChanges::icon`.
    QCoro::Task<QString> uploadAppIcon(QByteArray data, QString mime);

    // The pictures of a page. A screen without a language or an appearance serves them all.
    QCoro::Task<QList<ScreenSlot>> screenSlots(QString set);
    QCoro::Task<bool> hasScreen(QString set, QString page, DeviceOS os, std::optional<QString> locale = {},
                                std::optional<ThemeName> appearance = {});
    QCoro::Task<> uploadScreen(QString set, QString page, DeviceOS os, std::optional<QString> locale,
                               std::optional<ThemeName> appearance, QByteArray data, QString mime);
    QCoro::Task<> deleteScreen(QString set, QString page, DeviceOS os, std::optional<QString> locale,
                               std::optional<ThemeName> appearance);
    QCoro::Task<bool> hasBackground(QString set, QString page, DeviceOS os);
    QCoro::Task<> uploadBackground(QString set, QString page, DeviceOS os, QByteArray data, QString mime);
    QCoro::Task<> deleteBackground(QString set, QString page, DeviceOS os);
    QCoro::Task<bool> hasOverlay(QString set, QString page, DeviceOS os);

    // Layer assets and stickers. Whatever stores an asset gives its name.
    QCoro::Task<QString> uploadLayerAsset(QString set, QByteArray data, QString mime);
    QCoro::Task<QString> renderLayerHTML(QString set, QString html, double width, double height);
    QCoro::Task<QList<StickerPack>> stickerPacks();
    QCoro::Task<QList<StickerItem>> stickerItems(QString pack);
    QCoro::Task<> addToPack(QString pack, QString name, QByteArray data, QString mime);
    QCoro::Task<QString> placeSticker(QString set, QString pack, QString file);

    // Renders.
    QCoro::Task<> warm(QString set, DeviceOS os, ThemeName theme, bool interactive);
    /// Discards cached renders, and gives their number.
    QCoro::Task<int> regenerate(QString set, DeviceOS os, ThemeName theme);
    QCoro::Task<GalleryStatus> galleryStatus(QString set, DeviceOS os, ThemeName theme);
    QCoro::Task<TextFit::Report> textFit(QString set, QString page, DeviceOS os, ThemeName theme, QString locale);

private:
    QCoro::Task<QJsonValue> get(QString path, QueryItems query = {});
    QCoro::Task<QJsonValue> post(QString path, QueryItems query, std::optional<QJsonValue> body = {});
    QCoro::Task<> saveDocument(QString path, QString set, QJsonValue document);

    Carrier& m_carrier;
    std::unique_ptr<QNetworkAccessManager> m_network;
};
