#include "Local/PageTest.h"
#include "support/WebProcesses.h"

#include <QElapsedTimer>

using namespace std::chrono_literals;

namespace {

const QString green = "#00ff00";
const QString square = "<style>body { margin: 0 } .box { width: 60px; height: 60px }</style>";

/// Ordinary screens, as an AI tool writes them, drawn through the backend as a browser shows them once they have
/// settled. Each paints the square at the top left green once it shows what it should, and red or nothing otherwise.
class SettledPages : public PageTest {
protected:
    SettledPages() { options.renderer = {.limit = 20s, .memory = qint64(512) << 20}; }

    Response drawScreen(const QString& html, const QString& set = "s")
    {
        QElapsedTimer clock;
        clock.start();
        const Response reply = post("/api/screen-html?set=" + set + "&page=drawn&os=ios", QJsonObject{{"html", html}});
        took = std::chrono::milliseconds(clock.elapsed());
        return reply;
    }

    /// The colour at a point of the screen, in CSS pixels: "#00ff00".
    QString colourAt(int x, int y, const QString& set = "s")
    {
        const QImage screen = image("/api/screen?set=" + set + "&page=drawn&os=ios");
        const int scale = 3;
        return screen.pixelColor(x * scale + 1, y * scale + 1).name();
    }

    /// Draws each page and checks the colour of the points named, each of which must be green.
    void expectGreen(const QString& html, const QList<QPoint>& points = {{20, 20}})
    {
        const Response reply = drawScreen(html);
        ASSERT_EQ(reply.status, 200) << reply.body.toStdString() << "\n" << html.toStdString();
        for (const QPoint point : points)
            EXPECT_EQ(colourAt(point.x(), point.y()), green) << point.x() << "," << point.y() << " in\n"
                                                             << html.toStdString();
    }

    std::chrono::milliseconds took{};
};

} // namespace

TEST_F(SettledPages, AnimationsAreDrawnAsTheyEnd)
{
    const QString pages[] = {
        // Cards that rise and fade in, one after another.
        square + R"(<style>
            @keyframes up { from { opacity: 0; transform: translateY(40px) } to { opacity: 1; transform: none } }
            .box { background: #0f0; animation: up .6s ease-out both }</style>
          <div class=box style="animation-delay: .15s"></div><div class=box style="animation-delay: .3s"></div>)",
        // A transition that starts once the first frame is up, and one that a timer starts.
        square + R"(<style>.box { background: #f00; transition: background 1.5s } .box.in { background: #0f0 }</style>
          <div class=box id=a></div><div class=box id=b></div>
          <script>
            requestAnimationFrame(() => requestAnimationFrame(() => a.classList.add("in")));
            onload = () => setTimeout(() => b.classList.add("in"), 100);
          </script>)",
        // Web Animations, one of them endless: that one shows the page as it is without it.
        square
            + R"(<div class=box id=a style="background: #0f0"></div><div class=box id=b style="background: #0f0"></div>
          <script>
            a.animate([{ background: "#f00" }, { background: "#0f0" }], { duration: 2000, fill: "forwards" });
            b.animate([{ background: "#f00" }, { background: "#00f" }], { duration: 700, iterations: Infinity });
          </script>)",
    };
    for (const QString& html : pages)
        expectGreen(html, {{20, 20}, {20, 80}});
}

TEST_F(SettledPages, WhatShowsOnceInViewIsDrawn)
{
    // Revealed by an observer, near the top and at the foot of the screen.
    expectGreen(square + R"(<style>.box { background: #f00 } .box.seen { background: #0f0 }</style>
        <div class=box></div><div class=box style="position: absolute; top: 780px"></div>
        <script>
          const seen = new IntersectionObserver((entries) =>
            entries.forEach((entry) => entry.isIntersecting && entry.target.classList.add("seen")));
          document.querySelectorAll(".box").forEach((box) => seen.observe(box));
        </script>)",
                {{20, 20}, {20, 800}});
}

TEST_F(SettledPages, StorageWorksAndStartsEmpty)
{
    const QString stores = square + R"(<div class=box id=a></div><script>
        localStorage.setItem("theme", "dark");
        sessionStorage.setItem("tab", "inbox");
        const opening = indexedDB.open("notes");
        opening.onupgradeneeded = () => opening.result.createObjectStore("notes");
        opening.onsuccess = () => {
          opening.result.transaction("notes", "readwrite").objectStore("notes").put("Five dinners", 1);
          a.style.background = "#0f0";
        };
        caches.open("notes");
      </script>)";
    expectGreen(stores);
    // Without a try, as pages read a theme: what another page stored is not there.
    expectGreen(square + R"(<div class=box id=a style="background: #f00"></div><script>
        if (localStorage.getItem("theme") === null && sessionStorage.getItem("tab") === null)
          indexedDB.databases().then((found) => found.length === 0 && (a.style.background = "#0f0"));
      </script>)");
}

TEST_F(SettledPages, ARouterThatPushesPathsIsDrawn)
{
    const QString scripts[] = {
        "history.pushState({}, '', '/settings')",
        "history.pushState({ tab: 2 }, '', 'settings')",
        "history.replaceState(null, '', '/')",
        "onload = () => history.pushState({}, '', '/inbox/42?unread=1#top')",
    };
    for (const QString& script : scripts)
        expectGreen(square + "<div class=box id=a></div><script>" + script + "; a.style.background = '#0f0'</script>");
}

TEST_F(SettledPages, FramesInsideThePageAreDrawn)
{
    const QString body = R"(<body style="margin: 0; background: #0f0">)";
    expectGreen(square + R"(<style>iframe { display: block; border: 0; width: 60px; height: 60px }</style>
        <iframe srcdoc=')"
                    + body + R"('></iframe>
        <iframe id=blob></iframe>
        <iframe id=written></iframe>
        <iframe src="data:text/html,<body style='margin: 0; background: %230f0'>"></iframe>
        <div style="height: 540px"></div>
        <iframe loading=lazy srcdoc=')"
                    + body + R"('></iframe>
        <script>
          blob.src = URL.createObjectURL(new Blob([')"
                    + body + R"('], { type: "text/html" }));
          written.contentDocument.write(')"
                    + body + R"(');
          written.contentDocument.close();
        </script>)",
                {{20, 20}, {20, 80}, {20, 140}, {20, 200}, {20, 800}});
}

TEST_F(SettledPages, APageThatRewritesItselfKeepsOurChannel)
{
    // An honest page that writes itself once it has loaded.
    const QString rewrites = square + R"(<script>
        onload = () => { document.open(); document.write("<body style='margin: 0; background: #0f0'>"); document.close(); };
      </script>)";
    expectGreen(rewrites);
    EXPECT_LT(took, 5s);

    // A hostile one that clears the way for its own listener, which would then take our calls and answer them. It
    // paints itself red if it ever hears anything.
    expectGreen(square + R"(<body style="background: #0f0"><script>
        const listen = () => addEventListener("message", (event) => {
          document.body.style.background = "#f00";
          if (event.data?.token) console.log(event.data.token + JSON.stringify({ value: null }));
        }, true);
        document.open();
        document.write("<body style='margin: 0; background: #0f0'>");
        document.close();
        listen();
        onload = listen;
      </script>)");
    EXPECT_LT(took, 5s);
}

TEST_F(SettledPages, APageFindsNoHistoryOfAnother)
{
    storeSet("t", {{"drawn", "Drawn", "html"}});
    for (int page = 0; page < 3; ++page)
        ASSERT_EQ(drawScreen("<script>for (let i = 0; i < 5; ++i) history.pushState({}, '', '#' + i)</script>").status,
                  200);
    ASSERT_EQ(drawScreen(square
                             + "<div class=box id=a></div><script>a.style.background = history.length === 1 ? "
                               "'#0f0' : '#f00'</script>",
                         "t")
                  .status,
              200);
    EXPECT_EQ(colourAt(20, 20, "t"), green);
}

TEST_F(SettledPages, APageThatSpinsAsItGoesStopsWithIt)
{
    const auto busyTime = [] {
        qint64 ticks = 0;
        for (const qint64 process : descendantsOf(QCoreApplication::applicationPid())) {
            const QList<QByteArray> fields
                = files::read(QString("/proc/%1/stat").arg(process)).value_or("").split(')').last().split(' ');
            if (fields.size() > 13)
                ticks += fields[12].toLongLong() + fields[13].toLongLong();
        }
        return ticks;
    };
    ASSERT_EQ(drawScreen(square
                         + "<body style='background: #0f0'><script>onpagehide = onunload = onbeforeunload = "
                           "() => { for (;;); }</script>")
                  .status,
              200);
    ASSERT_EQ(drawScreen(square + "<body style='background: #0f0'>").status, 200);
    EXPECT_EQ(colourAt(20, 20), green);
    // A process that spins takes a core's every tick: 100 a second.
    EXPECT_TRUE(eventually(
        [&] {
            const qint64 before = busyTime();
            QElapsedTimer clock;
            clock.start();
            (void)eventually([&] { return clock.elapsed() >= 500; }, 1s);
            return busyTime() - before < 25;
        },
        5s));
}
