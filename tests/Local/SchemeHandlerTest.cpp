/*
 * Loads pages in a real web engine whose "drovik" addresses are answered by the scheme handler.
 * Requests go from the page through the handler to an intercepting carrier, which can fail or hold
 * them and remembers them, and from there to the backend. Scripts report back through the page's
 * title, which the test waits for and parses. Requests sent by the test itself do not pass through
 * the page.
 */
#include "Local/LocalSchemeHandler.h"
#include "support/BackendTest.h"
#include "support/InterceptingCarrier.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace {

class SchemeHandler : public BackendTest {
protected:
    SchemeHandler() { profile.installUrlSchemeHandler("drovik", &handler); }

    /// Shows a page with this script, in which `ask(method, address)` promises a reply's text or "failed".
    void open(const QString& script)
    {
        // The base address makes relative addresses such as "/health" go to the handler. The "="
        // before the JSON tells a report from any other title.
        page.setHtml(R"(<script>
            const ask = (method, address) => new Promise(resolve => {
                const request = window.lastRequest = new XMLHttpRequest();
                request.open(method, address);
                request.onload = () => resolve(request.responseText);
                request.onerror = () => resolve("failed");
                request.send();
            });
            const report = value => document.title = "=" + JSON.stringify(value);)"
                         + script + "</script>",
                     LocalBackend::baseURL);
    }

    QJsonValue reported()
    {
        // The script runs asynchronously, so the title is polled until a report is there; a script
        // that never reports fails here.
        EXPECT_TRUE(eventually([this] { return page.title().startsWith(u'='); }));
        return json::parse(page.title().mid(1).toUtf8()).value_or(QJsonValue());
    }

    // The order matters: each member uses the one before it. Destruction runs backwards, so the
    // page goes before its profile, and the profile before the handler installed in it.
    InterceptingCarrier wire{carrier()};
    LocalSchemeHandler handler{wire};
    QWebEngineProfile profile;
    QWebEnginePage page{&profile};
};

TEST_F(SchemeHandler, APageGetsRepliesButCannotChangeTheLibrary)
{
    // The blank in the set's name and the "é" show that address and text survive the way through
    // the page unharmed.
    send("POST", "/api/texts?set=a%20b", R"(["é"])");
    wire.fail("GET /api/sets");
    open(R"(Promise.all([ask("GET", "/api/texts?set=a%20b"), ask("GET", "/nowhere"), ask("GET", "/api/sets"),
                         ask("POST", "/api/sets")]).then(report);)");
    // In the order asked: the stored text, an unknown path, a request that the wire fails, and a
    // POST. The next check shows that the POST did not even get as far as the wire.
    EXPECT_EQ(reported(), R"(["[\"é\"]", "failed", "failed", "failed"])"_json);
    EXPECT_TRUE(wire.requests("POST /api/sets").isEmpty());
}

TEST_F(SchemeHandler, FontsPicturesAndFramesLoadAsWhatTheyAre)
{
    post("/api/pages", R"({"pages": [{"id": "home", "source": "upload"}]})"_json);
    const QString font = files::namesIn(options.coreFolder + "/assets/fonts").filter(".woff2").value(0);
    const QString tile = files::namesIn(options.coreFolder + "/assets/pattern").value(0);
    // The delimiter "js" is needed because the script itself contains )" after the font's address,
    // which would end a plain raw string.
    open(QString(R"js(
        const picture = Object.assign(new Image(), { src: "/pattern/%1" });
        const frame = Object.assign(document.createElement("iframe"), { src: "/preview" });
        document.documentElement.append(frame);
        Promise.all([
            picture.decode().then(() => picture.naturalWidth > 0),
            new FontFace("F", "url(/fonts/%2)").load().then(face => face.status),
            new Promise(loaded => frame.onload = loaded).then(() => frame.contentDocument)
                .then(inner => [inner.contentType, inner.characterSet]),
        ]).then(report, error => report(String(error)));)js")
             .arg(tile, font));
    // The frame's document can be read only if it counts as the same origin as the page. An error
    // is reported as text, so a failure shows its reason instead of a timeout.
    EXPECT_EQ(reported(), R"([true, "loaded", ["text/html", "UTF-8"]])"_json);
}

TEST_F(SchemeHandler, TheReplyToAStoppedRequestIsDropped)
{
    const auto held = wire.hold("GET /api/sets");
    open(R"(ask("GET", "/api/sets");)");
    // Aborting earlier could stop the request before it reached the carrier, and no late reply
    // would be tested.
    ASSERT_TRUE(eventually([&] { return held.isWaiting(); }));
    // The abort comes first because ask() replaces lastRequest with the new request.
    page.runJavaScript(R"(lastRequest.abort(); ask("GET", "/health").then(report);)");
    EXPECT_EQ(reported(), R"({"ok":true})");

    // Only now does the reply arrive, for a request that the page has given up. It must go
    // nowhere, and the backend must still answer afterwards.
    held.release();
    EXPECT_TRUE(eventually([this] { return wire.isIdle(); }));
    EXPECT_EQ(get("/health").status, 200);
}

} // namespace
