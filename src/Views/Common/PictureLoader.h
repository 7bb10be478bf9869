#pragma once

#include "Views/Common/ViewState.h"

#include <QCoro/QCoroTask>
#include <QImage>
#include <QUrl>

/// The picture at an address, as far as the image store has it.
class PictureLoader : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY changed)
    /// Whether the last picture stays until the one of a new address has arrived.
    Q_PROPERTY(bool keepsPrevious MEMBER m_keepsPrevious NOTIFY changed)
    Q_PROPERTY(QImage image READ image NOTIFY imageChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    /// Also true without an address.
    Q_PROPERTY(bool hasFailed READ hasFailed NOTIFY changed)

public:
    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    QImage image() const { return m_image; }
    bool isLoading() const { return m_isLoading; }
    bool hasFailed() const { return !m_isLoading && m_image.isNull(); }

    Q_INVOKABLE void reload() { load(); }

signals:
    void imageChanged();
    /// A picture that had to be fetched has taken the placeholder's place.
    void arrived();

private:
    void start() override;
    QCoro::Task<> load();
    void show(const QImage& image, bool isLoading);

    QUrl m_source;
    QImage m_image;
    bool m_keepsPrevious = false;
    bool m_isStarted = false;
    bool m_isLoading = true;
    int m_token = 0;
};
