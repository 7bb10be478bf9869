#pragma once

#include <QHash>
#include <QUrl>
#include <QWebEngineProfile>

/// The web profile of the renderer. Its pages may have been written by an AI tool, so they can load nothing but the
/// documents published here and what they carry inline: no file, no network and no route of the backend.
class RenderProfile : public QWebEngineProfile {
public:
    RenderProfile();
    ~RenderProfile() override;

    /// Offers an HTML document of any size at a new address, until it is withdrawn.
    QUrl publish(const QByteArray& html);
    void withdraw(const QUrl& address);

    bool allows(const QUrl& address) const;

private:
    class Gate;
    class Server;

    QHash<QUrl, QByteArray> m_documents;
};
