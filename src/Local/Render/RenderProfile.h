#pragma once

#include <QHash>
#include <QUrl>
#include <QWebEngineProfile>

/// The web profile of one page of the renderer, and of the host around it. Pages may have been written by an AI tool,
/// so they can load nothing but the documents published here and what they carry inline: no file, no network and no
/// route of the backend. It is off the record, and each page has an origin of its own, so that it finds nothing that
/// another page stored; its slot removes what a page stored once it has been drawn, and the rest goes with the profile.
class RenderProfile : public QWebEngineProfile {
public:
    RenderProfile();
    ~RenderProfile() override;

    /// Offers an HTML document of any size at a new address, until it is withdrawn.
    QUrl publish(const QByteArray& html);
    /// An address that nothing is published at yet.
    static QUrl newAddress();
    /// The address of a page, at a host name of its own: the page's origin, with its storage, is that page's alone,
    /// and reaches neither the host around it nor another page.
    static QUrl newPageAddress();
    void publish(const QUrl& address, const QByteArray& html);
    /// Offers a picture of the renderer's own making, in the format `type` names, until it is withdrawn.
    void publishPicture(const QUrl& address, const QByteArray& picture, const QByteArray& type);
    void withdraw(const QUrl& address);

    bool allows(const QUrl& address) const;

private:
    class Gate;
    class Server;

    struct Document {
        QByteArray content;
        QByteArray type;
    };
    QHash<QUrl, Document> m_documents;
};
