/*
 * Gives QML the active app's store screenshots, name and icon, with the screenshot list under its
 * own notify signal so that a plain `changed` does not make views read it again.
 */
#pragma once

#include "Views/Common/ViewState.h"

#include <QUrl>

/// The screenshots that the active app's store listing ships.
class ListingState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QUrl> thumbnails MEMBER m_thumbnails NOTIFY thumbnailsChanged)
    Q_PROPERTY(QString appName READ appName NOTIFY changed)
    Q_PROPERTY(QUrl icon READ icon NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)

public:
    // Static, so the URLs can be had from a model without a state object.
    static QList<QUrl> thumbnailsOf(const AppModel& app);

    QString appName() const;
    QUrl icon() const;
    QString summary() const;

signals:
    void thumbnailsChanged();

private:
    void start() override;
    void followApp();

    QList<QUrl> m_thumbnails;
};
