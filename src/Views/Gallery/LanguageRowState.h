#pragma once

#include "Views/Gallery/GalleryState.h"

/// One language's row of the gallery: the order of its pages, their thumbnails, and what can be done with them.
class LanguageRowState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GalleryState* gallery MEMBER m_gallery REQUIRED)
    Q_PROPERTY(QString locale MEMBER m_locale REQUIRED)
    /// The page ids from left to right, also in the middle of a drag.
    Q_PROPERTY(QStringList order MEMBER m_order NOTIFY orderChanged)
    /// Addresses by page id. A page that is being rendered again keeps its last one, a new page has none.
    Q_PROPERTY(QVariantMap thumbnails MEMBER m_thumbnails NOTIFY thumbnailsChanged)
    /// The ids of the pages that are known to wait for their render.
    Q_PROPERTY(QStringList pending MEMBER m_pending NOTIFY pendingChanged)
    /// By page id, what the measuring report says of a title that this language cuts off.
    Q_PROPERTY(QVariantMap cutTitles MEMBER m_cutTitles NOTIFY cutTitlesChanged)
    Q_PROPERTY(bool isExporting READ isExporting NOTIFY changed)
    Q_PROPERTY(bool canExport READ canExport NOTIFY changed)

public:
    bool isExporting() const;
    bool canExport() const;

    /// Shows the page at the nearest position that exists. Nothing is stored before `finishMove`.
    Q_INVOKABLE void move(const QString& page, int position);
    Q_INVOKABLE void finishMove();
    Q_INVOKABLE void cancelMove();

    Q_INVOKABLE void edit(const QString& page);
    Q_INVOKABLE void exportPage(const QString& page);
    Q_INVOKABLE void exportLanguage();
    Q_INVOKABLE void exportAllLanguages();

signals:
    void orderChanged();
    void thumbnailsChanged();
    void pendingChanged();
    void cutTitlesChanged();

private:
    void start() override;
    QStringList storedOrder() const;
    void followOrder();
    void followRenders();
    void forgetThumbnails();
    void followCutTitles();

    GalleryState* m_gallery = nullptr;
    QString m_locale;
    QStringList m_order;
    QVariantMap m_thumbnails;
    QStringList m_pending;
    QVariantMap m_cutTitles;
    bool m_isMoving = false;
};
