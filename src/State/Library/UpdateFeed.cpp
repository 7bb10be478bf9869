/*
 * Turns the bytes of a feed into a Release, but only once the signature fits. The feed is a JSON
 * envelope with two Base64 texts, and the signature covers the decoded bytes of "release". Those
 * same bytes are then parsed as JSON, so nothing unsigned reaches the result.
 */
#include "State/Library/UpdateFeed.h"

#include "Support/Json.h"

#include <sodium.h>

namespace {

Error unreadable()
{
    return Error("The update feed couldn’t be read.");
}

QJsonObject objectIn(const QByteArray& text)
{
    // Text that does not parse becomes a null value, which is no object, and so ends in the same
    // error.
    const std::optional<QJsonObject> object = json::object(json::parse(text).value_or(QJsonValue()));
    if (!object)
        throw unreadable();
    return *object;
}

bool isSigned(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey)
{
    const auto bytes = [](const QByteArray& data) { return reinterpret_cast<const unsigned char*>(data.constData()); };
    // The sizes are checked first because libsodium is told neither and reads the full length of
    // both. sodium_init() returns 1 if it has run before, hence the comparison with 0.
    return signature.size() == crypto_sign_BYTES && publicKey.size() == crypto_sign_PUBLICKEYBYTES && sodium_init() >= 0
        && crypto_sign_verify_detached(bytes(signature), bytes(message), message.size(), bytes(publicKey)) == 0;
}

} // namespace

Release verifiedRelease(const QByteArray& feed, const QByteArray& publicKey)
{
    const QJsonObject envelope = objectIn(feed);
    const QByteArray message = QByteArray::fromBase64(envelope["release"].toString().toLatin1());
    if (!isSigned(message, QByteArray::fromBase64(envelope["signature"].toString().toLatin1()), publicKey))
        throw Error("The update feed’s signature isn’t valid.");

    const QJsonObject fields = objectIn(message);
    Release release{.version = QVersionNumber::fromString(fields["version"].toString()),
                    .address = QUrl(fields["url"].toString())};
    const bool isWebAddress = release.address.scheme() == u"https" || release.address.scheme() == u"http";
    // A missing or unreadable version is null, and a missing address has no scheme, so both are
    // refused here.
    if (release.version.isNull() || !isWebAddress)
        throw unreadable();
    return release;
}
