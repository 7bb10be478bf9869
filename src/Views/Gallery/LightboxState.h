#pragma once

#include "Views/Gallery/GalleryState.h"

/// Which picture the lightbox shows, out of one language's row or out of the store listing.
class LightboxState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GalleryState* gallery MEMBER m_gallery REQUIRED)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    /// Stands in until the picture has arrived; may be empty.
    Q_PROPERTY(QUrl thumbnail READ thumbnail NOTIFY changed)
    Q_PROPERTY(QUrl picture READ picture NOTIFY changed)
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY changed)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed)

public:
    bool isOpen() const { return m_isOpen; }
    QString title() const { return m_slides.value(m_index).title; }
    QString detail() const;
    QUrl thumbnail() const { return m_slides.value(m_index).thumbnail; }
    QUrl picture() const { return m_slides.value(m_index).picture; }
    bool hasPrevious() const { return m_index > 0; }
    bool hasNext() const { return m_index + 1 < m_slides.size(); }

    Q_INVOKABLE void openPage(const QString& locale, int position);
    Q_INVOKABLE void openListing(int position);
    /// Stops at the ends.
    Q_INVOKABLE void step(int distance);
    /// The last picture stays, to fade out with the lightbox.
    Q_INVOKABLE void close() { change(m_isOpen, false); }

private:
    struct Slide {
        QString title;
        QUrl thumbnail;
        QUrl picture;
    };

    void start() override;
    void show(const QList<Slide>& slides, qsizetype index);
    void followContent();
    QList<Slide> slidesOfRow() const;

    GalleryState* m_gallery = nullptr;
    QList<Slide> m_slides;
    qsizetype m_index = 0;
    /// Absent for the listing.
    std::optional<LocaleRef> m_language;
    bool m_isOpen = false;
};
