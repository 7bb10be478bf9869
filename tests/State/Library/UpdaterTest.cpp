/*
 * Serves signed update feeds from a local server and checks what Updater reports about them.
 * SigningKey makes the key pair and the signatures, the fixture hands its public half to the
 * updater, and the reports are collected through a signal. One test asks for checks itself, one
 * relies on the check that starts with the object, and one leaves the key out.
 */
#include "State/Library/Updater.h"

#include "Support/Settings.h"
#include "support/LoopbackServer.h"
#include "support/Testing.h"

#include <sodium.h>

namespace {

using Kind = Updater::Report::Kind;

// Every instance has a new key pair, so a second one signs correctly but with a key the updater
// does not know.
struct SigningKey {
    SigningKey()
    {
        // The library must be initialised before its first use. It returns 1 when that was done
        // already, so only a negative result is a failure.
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(publicKey, secretKey);
    }

    QString publicText() const { return QByteArrayView(publicKey, sizeof publicKey).toByteArray().toBase64(); }

    QJsonObject feed(const QString& version, const QString& url = "https://example.com/get") const
    {
        // The signature covers exactly these bytes. They travel as base64, so the receiver can
        // verify them without having to write the JSON again in the same form.
        const QByteArray release = json::serialize(QJsonObject{{"version", version}, {"url", url}});
        unsigned char signature[crypto_sign_BYTES];
        crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(release.constData()),
                             release.size(), secretKey);
        return {{"release", QString(release.toBase64())},
                {"signature", QString(QByteArrayView(signature, sizeof signature).toByteArray().toBase64())}};
    }

    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
};

class UpdaterTest : public testing::Test {
protected:
    void listenTo(Updater& updater)
    {
        QObject::connect(&updater, &Updater::reported, [this](const auto& report) { reports.append(report); });
    }

    QTemporaryDir folder;
    Settings settings{folder.filePath("settings.ini")};
    LoopbackServer server;
    SigningKey key;
    // Built from server and key, which therefore have to be declared first.
    Updater::Options options{server.url("/feed").toString(), key.publicText(), "1.9"};
    QList<Updater::Report> reports;
};

TEST_F(UpdaterTest, BelievesOnlyAFeedThatIsSignedWithItsKey)
{
    // Both halves come from the right key, but the signature belongs to the release for 1.9 and
    // not to this one.
    QJsonObject tampered = key.feed("1.9");
    tampered["release"] = key.feed("3.0").value("release");
    // Versions compare number by number: 1.9.0 equals 1.9, and 1.10 is newer than 1.9. The newer
    // version stands last because the checks after the loop read its report.
    const std::pair<Response, Kind> cases[] = {
        {Response::json(key.feed("1.9.0")), Kind::upToDate},
        {Response::json(key.feed("1.2")), Kind::upToDate},
        {Response::json(SigningKey().feed("3.0")), Kind::failed},
        {Response::json(tampered), Kind::failed},
        {Response::json(QJsonObject()), Kind::failed},
        {Response::json(key.feed("soon")), Kind::failed},
        {Response::json(key.feed("3.0", "file:///bin/sh")), Kind::failed},
        {Response::json(key.feed("3.0"), 500), Kind::failed},
        {Response::json(key.feed("1.10")), Kind::updateAvailable},
    };
    Updater updater(settings, options);
    listenTo(updater);
    for (const auto& [feed, kind] : cases) {
        reports.clear();
        server.serve("/feed", feed);
        await(updater.checkForUpdates());
        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(reports[0].kind, kind) << feed.body.constData();
    }
    EXPECT_EQ(reports[0].title, "Drovik 1.10 is available");
    EXPECT_EQ(reports[0].address, QUrl("https://example.com/get"));
}

TEST_F(UpdaterTest, TheCheckAtLaunchSpeaksUpOnlyForANewerVersion)
{
    // Must be set before the updater is built, since the check at launch starts with the object.
    settings.setFlag("debug.updateCheck", true);
    for (const QString version : {"1.9", "unreadable", "2.0"}) {
        server.serve("/feed", Response::json(key.feed(version)));
        Updater updater(settings, options);
        listenTo(updater);
        EXPECT_FALSE(updater.canCheck());
        // A check is already running, so this call must not send a second request: three updaters
        // make three requests in all.
        updater.checkForUpdates();
        ASSERT_TRUE(eventually([&] { return updater.canCheck(); }));
    }
    EXPECT_EQ(server.requests("/feed").size(), 3) << "no check starts while another runs";
    // The same version and the unreadable one are passed over in silence; only 2.0 is reported.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].kind, Kind::updateAvailable);
}

TEST_F(UpdaterTest, IsOffWithoutAKey)
{
    // The launch check is asked for, so the missing key alone must keep the updater quiet.
    settings.setFlag("debug.updateCheck", true);
    options.publicKey.clear();
    Updater updater(settings, options);
    await(updater.checkForUpdates());
    EXPECT_FALSE(updater.isEnabled());
    EXPECT_FALSE(updater.canCheck());
    EXPECT_TRUE(server.requests("/feed").isEmpty());
}

} // namespace
