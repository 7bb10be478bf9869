/*
 * Serves a web profile from a table of documents in memory, keyed by address. A request first
 * meets the interceptor, which blocks whatever `allows` refuses; one in the backend's scheme then
 * reaches the scheme handler, which answers from the same table. A document must therefore be
 * published before the load that asks for it, and once withdrawn its address is refused.
 */
#include "Local/Render/RenderProfile.h"

#include "Local/LocalBackend.h"

#include <QBuffer>
#include <QUuid>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>

class RenderProfile::Gate : public QWebEngineUrlRequestInterceptor {
public:
    explicit Gate(RenderProfile& profile)
        : QWebEngineUrlRequestInterceptor(&profile)
        , m_profile(profile)
    {
    }

    void interceptRequest(QWebEngineUrlRequestInfo& request) override
    {
        if (!m_profile.allows(request.requestUrl()))
            request.block(true);
    }

private:
    const RenderProfile& m_profile;
};

class RenderProfile::Server : public QWebEngineUrlSchemeHandler {
public:
    explicit Server(RenderProfile& profile)
        : QWebEngineUrlSchemeHandler(&profile)
        , m_profile(profile)
    {
    }

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        const auto document = m_profile.m_documents.constFind(job->requestUrl());
        if (document == m_profile.m_documents.cend()) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        // The job owns the buffer, because the engine goes on reading it after this method has
        // returned. The buffer shares the bytes, so withdrawing the document meanwhile does not
        // cut the reply short.
        auto* body = new QBuffer(job);
        body->setData(document->content);
        job->reply(document->type, body);
    }

private:
    const RenderProfile& m_profile;
};

RenderProfile::RenderProfile()
{
    setUrlRequestInterceptor(new Gate(*this));
    installUrlSchemeHandler(LocalBackend::baseURL.scheme().toUtf8(), new Server(*this));
    for (const auto attribute : {QWebEngineSettings::ShowScrollBars, QWebEngineSettings::JavascriptCanOpenWindows,
                                 QWebEngineSettings::ErrorPageEnabled, QWebEngineSettings::DnsPrefetchEnabled})
        settings()->setAttribute(attribute, false);
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
}

RenderProfile::~RenderProfile()
{
    // The base class still delivers waiting requests while it is destroyed, when the documents are gone.
    removeAllUrlSchemeHandlers();
    setUrlRequestInterceptor(nullptr);
}

QUrl RenderProfile::newAddress()
{
    QUrl address = LocalBackend::baseURL;
    address.setHost("render");
    // Id128 gives 32 hex digits without braces or dashes, a form that also fits a host name, as in
    // `newPageAddress`.
    address.setPath('/' + QUuid::createUuid().toString(QUuid::Id128));
    return address;
}

QUrl RenderProfile::newPageAddress()
{
    QUrl address = LocalBackend::baseURL;
    address.setHost(QUuid::createUuid().toString(QUuid::Id128));
    // Documents are looked up by their whole URL, and to QUrl an empty path is not the same as
    // "/".
    address.setPath("/");
    return address;
}

QUrl RenderProfile::publish(const QByteArray& html)
{
    const QUrl address = newAddress();
    publish(address, html);
    return address;
}

void RenderProfile::publish(const QUrl& address, const QByteArray& html)
{
    // Publishing at an address that is already taken replaces what it held.
    m_documents.insert(address, {html, "text/html;charset=utf-8"});
}

void RenderProfile::publishPicture(const QUrl& address, const QByteArray& picture, const QByteArray& type)
{
    m_documents.insert(address, {picture, type});
}

void RenderProfile::withdraw(const QUrl& address)
{
    m_documents.remove(address);
}

// Compares without query and fragment, so a page published at "/" may also go to "/?a=1#b" on its
// host. ScriptPage puts the same question to navigations inside frames.
bool RenderProfile::allows(const QUrl& address) const
{
    static const QStringList inlineSchemes{"about", "blob", "data"};
    // A page that moves within its own document keeps it.
    return inlineSchemes.contains(address.scheme())
        || m_documents.contains(address.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery));
}
