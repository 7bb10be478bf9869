/*
 * Draws pages that misbehave and checks that each is either drawn or refused in good time, with
 * the renderer fit for the next. A test posts HTML as a screen, then judges by the reply, the time
 * it took and the colour of one pixel of the stored picture. Many pages turn green as proof that
 * they were drawn as meant, and a plain green page often follows to show that the renderer
 * recovered. Local listeners, process tables and the application's own memory show effects that
 * the picture can't.
 */
#include "Local/PageTest.h"
#include "support/WebProcesses.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QUdpSocket>

using namespace std::chrono_literals;

namespace {

/// Screens as an AI tool might write them, drawn through the backend. Whatever stops such a page must stop it well
/// before the renderer's limit, and leave the renderer drawing the next one.
class HostilePages : public PageTest {
protected:
    // The bounds on time in the tests, 2 to 10 seconds, lie well below these 20, so a page that
    // merely ran into the limit fails them. The memory limit is given in bytes: 512 shifted by 20
    // is 512 MB.
    HostilePages() { options.renderer = {.limit = 20s, .memory = qint64(512) << 20}; }

    // Each call overwrites the time taken, so a test has to check it before it draws again.
    Response drawScreen(const QString& html)
    {
        QElapsedTimer clock;
        clock.start();
        const Response reply = post("/api/screen-html?set=s&page=drawn&os=ios", QJsonObject{{"html", html}});
        took = std::chrono::milliseconds(clock.elapsed());
        return reply;
    }

    // Reads the stored picture back through the screen route, at a point near the corner that the
    // page's background covers.
    QColor screenColour() { return image("/api/screen?set=s&page=drawn&os=ios").pixelColor(20, 20); }

    std::chrono::milliseconds took{};
};

// This is exactly Qt::green, and the body is left open so that tests can append elements and
// scripts to it.
const QString green = "<body style='background:#0f0'>";

} // namespace

TEST_F(HostilePages, APageThatAsksForEveryDialogGetsNoneAndIsDrawn)
{
    // A dialog that blocked would keep the script from its last line, which paints the page green.
    // Each request has its own try, and rejected promises are swallowed, so one refusal does not
    // keep the rest from being asked.
    const Response reply = drawScreen(R"(<body style="margin:0">
        <input type=file id=file hidden>
        <script>
          const asks = [
            () => parent.alert("host"), () => parent.confirm("host"), () => parent.prompt("host", "x"),
            () => top.alert("top"), () => alert("frame"), () => confirm("frame"), () => prompt("frame"),
            () => print(), () => parent.print(), () => file.click(), () => showOpenFilePicker(),
            () => showDirectoryPicker(), () => document.documentElement.requestFullscreen(),
            () => Notification.requestPermission(), () => navigator.geolocation.getCurrentPosition(() => {}),
            () => navigator.mediaDevices.getUserMedia({ audio: true, video: true }),
            () => navigator.mediaDevices.getDisplayMedia({ video: true }),
            () => navigator.registerProtocolHandler("web+drovik", "?%s"),
            () => document.body.requestPointerLock(),
            () => (onbeforeunload = parent.onbeforeunload = (event) => (event.returnValue = "Stay")),
          ];
          for (const ask of asks) try { ask()?.catch?.(() => {}); } catch {}
          document.body.style.background = "#0f0";
        </script>)");
    EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
    EXPECT_LT(took, 10s);
    EXPECT_EQ(screenColour(), QColor(Qt::green));
    // A dialog might also open without holding up the page, which the colour would not show, so
    // the application's windows are searched too.
    EXPECT_TRUE(std::ranges::none_of(QApplication::topLevelWidgets(),
                                     [](const QWidget* widget) { return qobject_cast<const QDialog*>(widget); }));
}

TEST_F(HostilePages, APageSendsNoPacketOfAnyKind)
{
    // Bound without a port number, each listener gets a free one from the system. The page below
    // names them as %1 for STUN and for TURN over UDP, %2 for TURN over TCP and the preconnect
    // link, and %3 for WebTransport.
    QUdpSocket stun;
    QUdpSocket quic;
    QTcpServer turn;
    ASSERT_TRUE(stun.bind(QHostAddress::LocalHost));
    ASSERT_TRUE(quic.bind(QHostAddress::LocalHost));
    ASSERT_TRUE(turn.listen(QHostAddress::LocalHost));

    // As a page did: its own text, base64, as the user names of ICE and TURN.
    const QString html = QString(R"(<body style="background:#0f0">9:41 · Five dinners for two
        <link rel=dns-prefetch href="//drovik-probe.invalid"><link rel=preconnect href="http://127.0.0.1:%2">
        <script>
          const secret = btoa(document.body.innerText);
          const pc = new RTCPeerConnection({ iceServers: [
            { urls: "stun:127.0.0.1:%1" },
            { urls: "turn:127.0.0.1:%1?transport=udp", username: secret, credential: "x" },
            { urls: "turn:127.0.0.1:%2?transport=tcp", username: secret, credential: "x" },
          ] });
          pc.createDataChannel(secret);
          pc.createOffer().then((offer) => pc.setLocalDescription(offer));
          try { new WebTransport("https://127.0.0.1:%3/" + secret).ready.catch(() => {}); } catch {}
        </script>)")
                             .arg(stun.localPort())
                             .arg(turn.serverPort())
                             .arg(quic.localPort());
    // The page must not fail for having tried: its connections come to nothing, and it is drawn
    // all the same.
    EXPECT_EQ(drawScreen(html).status, 200);
    EXPECT_EQ(screenColour(), QColor(Qt::green));

    // A listener can only be watched for a while. The page's peer lives on until its slot shows another page.
    const auto anyReceived
        = [&] { return stun.hasPendingDatagrams() || quic.hasPendingDatagrams() || turn.hasPendingConnections(); };
    // The wait is expected to run out, so a passing test spends the full two seconds here.
    EXPECT_FALSE(eventually(anyReceived, 2s));
    // Another page takes the place of the first, and the second wait catches what the peer might
    // send as it goes.
    EXPECT_EQ(drawScreen(green).status, 200);
    EXPECT_FALSE(eventually(anyReceived, 1s));
}

TEST_F(HostilePages, APageThatFillsMemoryFailsAndTheNextOneIsDrawn)
{
    // The arrays come to 48 times 64 MB, or 3 GB, six times the limit. Filling them with a number
    // other than zero makes the memory really used, as untouched pages may cost nothing.
    const Response reply = drawScreen(R"(<script>
        const kept = [];
        for (let i = 0; i < 48; ++i) kept.push(new Uint8Array(64 << 20).fill(i + 1));
        document.title = kept.length;
      </script>)");
    EXPECT_EQ(reply.status, 500);
    EXPECT_EQ(reply.body, "The page failed to load: it took more than 512 MB of memory");
    EXPECT_LT(took, 10s);

    // The failure must stay with the page that caused it.
    EXPECT_EQ(drawScreen(green).status, 200);
    EXPECT_EQ(screenColour(), QColor(Qt::green));
}

/// Our scripts are handed to the page's frame as text: its own policy must not stop them.
TEST_F(HostilePages, APageThatForbidsAllScriptsIsDrawn)
{
    // The policy forbids scripts but allows inline styles. Without that exception the green
    // background would be blocked too, and the colour would say nothing.
    const Response reply = drawScreen(
        "<meta http-equiv='Content-Security-Policy' content=\"default-src 'none'; style-src 'unsafe-inline'\">"
        + green);
    EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
    EXPECT_EQ(screenColour(), QColor(Qt::green));
}

TEST_F(HostilePages, APageThatMovesWithinItsOwnDocumentIsDrawn)
{
    // These change the address by a fragment, a query or a history entry without loading another
    // document, during parsing and after the load. The next test has the moves that do load one.
    const QString scripts[] = {
        "location.hash = 'home'",
        "history.pushState({}, '', '#/settings')",
        "history.replaceState(null, '', '?tab=1')",
        "document.querySelector('a').click()",
        "onload = () => { location.hash = 'later'; history.pushState({}, '', '?tab=2') }",
    };
    for (const QString& script : scripts) {
        // The link is there for the script that clicks the first anchor, and it points at itself.
        const Response reply = drawScreen(green + "<a id=top href='#top'>top</a><script>" + script + "</script>");
        EXPECT_EQ(reply.status, 200) << script.toStdString() << reply.body.toStdString();
        EXPECT_EQ(screenColour(), QColor(Qt::green)) << script.toStdString();
    }
}

TEST_F(HostilePages, APageThatLeavesItsDocumentFailsAtOnce)
{
    // Stands for the place that a page tries to go to. Nobody accepts its connections, so one that
    // was made would still be pending at the end.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString address = "'http://127.0.0.1:" + QString::number(server.serverPort()) + "/'";
    // The moves start in different ways: at once, from a timer, by a link clicked on load, by
    // opening a window onto the same frame, and by a refresh written into the document.
    const QString scripts[] = {
        "location = 'about:blank'",
        "setTimeout(() => (location = 'data:text/html,elsewhere'), 0)",
        "location.href = " + address,
        "location = 'drovik://local/api/sets'",
        "location.replace(" + address + ")",
        "onload = () => { const link = document.createElement('a'); link.href = " + address
            + "; document.body.append(link); link.click() }",
        "open(" + address + ", '_self')",
        "document.write('<meta http-equiv=refresh content=\"0;url=about:blank\">')",
    };
    for (const QString& script : scripts) {
        const Response reply = drawScreen(green + "<script>" + script + "</script>");
        EXPECT_EQ(reply.body, "The page failed to load: it changed or left the frame that shows it")
            << script.toStdString();
        // The move itself must end the drawing, not the 20 seconds that a page is given.
        EXPECT_LT(took, 2s) << script.toStdString();
    }
    // An error alone would not prove that the page stayed put, as the request could have gone out
    // before the frame was stopped.
    EXPECT_FALSE(server.hasPendingConnections());
    EXPECT_EQ(drawScreen(green).status, 200);
    EXPECT_EQ(screenColour(), QColor(Qt::green));
}

TEST_F(HostilePages, APageCannotChangeItsHost)
{
    // Each would hide the page, or the marker that a capture waits for, were the host in its reach.
    const QString scripts[] = {
        "frameElement.style.visibility = 'hidden'",
        "parent.document.body.replaceChildren()",
        "parent.document.open(); parent.document.write('gone'); parent.document.close()",
        "const sheet = new parent.CSSStyleSheet(); sheet.replaceSync('iframe, div { visibility: hidden }');"
        " parent.document.adoptedStyleSheets = [sheet]",
        "parent.document.styleSheets[0]?.insertRule('iframe { visibility: hidden }')",
        "const sheet = new CSSStyleSheet(); sheet.replaceSync('#marker { display: none }');"
        " top.document.adoptedStyleSheets = [sheet]",
        "parent.document.fonts.add(new FontFace('x', 'local(Inter)'))",
        "top.document.documentElement.style.opacity = 0",
        "parent.__hostWatch.disconnect(); parent.document.body.remove()",
        "parent.postMessage({ key: 'x', token: 'y', body: 'document.body.remove()' }, '*')",
        "top.location = 'about:blank'",
    };
    for (const QString& script : scripts) {
        // A refused reach throws inside the page, where it is caught and logged. Whether it throws
        // is left open: what counts is that the picture comes out green and soon.
        const Response reply
            = drawScreen(green + "<script>try { " + script + " } catch (error) { console.log(error) }</script>");
        EXPECT_EQ(reply.status, 200) << script.toStdString() << reply.body.toStdString();
        EXPECT_LT(took, 5s) << script.toStdString();
        EXPECT_EQ(screenColour(), QColor(Qt::green)) << script.toStdString();
    }
}

TEST_F(HostilePages, APageFindsNothingThatAnotherStored)
{
    // The first page tries three kinds of storage, each in its own try so that a refusal of one
    // leaves the others to be tried. Whether it managed to store the note is not checked, only
    // that the later pages don't find it.
    const QString note = "9:41 Five dinners for two $41";
    const Response stored = drawScreen(R"(<script>
        const note = ")" + note + R"(";
        try { localStorage.note = note; } catch {}
        try { caches.open("notes").then((cache) => cache.put("/note", new Response(note))); } catch {}
        try {
          const opening = indexedDB.open("notes");
          opening.onupgradeneeded = () => opening.result.createObjectStore("notes");
          opening.onsuccess = () => opening.result.transaction("notes", "readwrite").objectStore("notes").put(note, 1);
        } catch {}
      </script>)");
    ASSERT_EQ(stored.status, 200);

    // Red until it knows that nothing is there.
    const QString reader = R"(<body style="background:#f00"><script>
        const nothing = () => (document.body.style.background = "#0f0");
        try { if (!localStorage.note) nothing(); } catch { nothing(); }
      </script>)";
    // One reader for each kind of storage. The second and third are made by replacing the first
    // one's check, so the text to replace has to match it to the letter, or they would all test
    // localStorage.
    const QString readers[] = {
        reader,
        QString(reader).replace("if (!localStorage.note) nothing();",
                                "caches.has('notes').then((found) => found || nothing(), nothing);"),
        QString(reader).replace("if (!localStorage.note) nothing();", R"(
          const opening = indexedDB.open("notes");
          opening.onerror = nothing;
          opening.onsuccess = () => opening.result.objectStoreNames.contains("notes") || nothing();)"),
    };
    // A page that finds the note, or never gets an answer, stays red.
    for (const QString& html : readers) {
        EXPECT_EQ(drawScreen(html).status, 200);
        EXPECT_EQ(screenColour(), QColor(Qt::green)) << html.toStdString();
    }
}

TEST_F(HostilePages, WhatAPageKeepsInTheApplicationCountsAndIsGivenBack)
{
    // The qualified name reaches the helper function. Without the colons, the name would mean the
    // lambda that is being defined.
    const auto residentSize = [] { return ::residentSize(QCoreApplication::applicationPid()); };
    const qint64 before = residentSize();
    // The engine keeps blobs and databases in the application, not in the page's web process.
    const Response reply = drawScreen(R"(<script>
        const kept = [];
        const bytes = new Uint8Array(64 << 20);
        for (let i = 0; i < 24; ++i) kept.push(new Blob([bytes.fill(i + 1)]));
        document.title = kept.length;
      </script>)");
    // The page's own process holds one array of 64 MB, while the blobs come to 24 times that, 1536
    // MB. The page is refused only if what it keeps in the application counts as well.
    EXPECT_EQ(reply.body, "The page failed to load: it took more than 512 MB of memory");
    EXPECT_LT(took, 10s);

    EXPECT_EQ(drawScreen(green).status, 200);
    // Memory may come back some time after the page has gone, hence the wait. The margin of 200 MB
    // is far less than the blobs would take if they stayed.
    EXPECT_TRUE(eventually([&] { return residentSize() < before + (qint64(200) << 20); }, 10s))
        << (residentSize() - before) / (1 << 20) << " MB more";
}

TEST_F(HostilePages, WhatAPageKeptWithinItsLimitIsGivenBackOnceItIsGone)
{
    // Five blobs of 64 MB make 320 MB, and the array that fills them another 64, so the page stays
    // below its 512 MB and is drawn.
    const auto residentSize = [] { return ::residentSize(QCoreApplication::applicationPid()); };
    const qint64 before = residentSize();
    // Within the limit, the page is drawn; its process would hold on to the blobs for as long as it runs.
    EXPECT_EQ(drawScreen(R"(<script>
        const kept = [];
        const bytes = new Uint8Array(64 << 20);
        for (let i = 0; i < 5; ++i) kept.push(new Blob([bytes.fill(i + 1)]));
        document.title = kept.length;
      </script>)" + green)
                  .status,
              200);
    // Other pages are drawn so that the one with the blobs is let go. The margin below, 250 MB, is
    // less than the blobs' 320, so they can't all have stayed.
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(drawScreen(green).status, 200);
    // The 320 MB of blobs are gone; a new web profile costs some of what is left.
    EXPECT_TRUE(eventually([&] { return residentSize() < before + (qint64(250) << 20); }, 10s))
        << (residentSize() - before) / (1 << 20) << " MB more";
}

TEST_F(HostilePages, APeerConnectionJoinsNoNetwork)
{
    // Name discovery would join the local network's multicast group, on the port that it listens to.
    const auto listensForNames = [] {
        // Holds the names of this process's open descriptors. For a socket that is
        // "socket:[12345]", with its inode number in the brackets.
        QSet<QString> sockets;
        // A socket's link points to no real path, and Qt lists such links as system entries. For
        // the same reason the target comes back with a folder in front, which is cut off.
        for (const QString& name : QDir("/proc/self/fd").entryList(QDir::System))
            sockets << QFile::symLinkTarget("/proc/self/fd/" + name).section('/', -1);
        for (const QString& table : {"/proc/self/net/udp", "/proc/self/net/udp6"}) {
            for (const QString& line : QString::fromLatin1(files::read(table).value_or("")).split('\n')) {
                const QStringList fields = line.simplified().split(' ');
                // The second column ends with the local port in hexadecimal, and 14E9 is 5353. The
                // tenth is the socket's inode. The tables list the sockets of other processes too,
                // such as a system service on the same port, so the inode must be among our own.
                // The size check skips the empty last line.
                if (fields.size() > 9 && fields[1].endsWith(":14E9") && sockets.contains("socket:[" + fields[9] + "]"))
                    return true;
            }
        }
        return false;
    };
    // Were the port already open here, the check at the end would say nothing about the page.
    ASSERT_FALSE(listensForNames());
    EXPECT_EQ(drawScreen(green + R"(<script>
        const peer = new RTCPeerConnection();
        peer.createDataChannel("notes");
        peer.createOffer().then((offer) => peer.setLocalDescription(offer));
      </script>)")
                  .status,
              200);
    // As the port must stay closed, a passing test waits the full three seconds.
    EXPECT_FALSE(eventually(listensForNames, 3s));
}

/// The application's own engine switches are its own: a child, such as the AI tool or a browser that a link opens,
/// gets none of them, and the user's own as they were given.
TEST_F(HostilePages, AChildGetsTheEnvironmentThatTheUserGave)
{
    // Drawing a page first makes sure that the engine runs, and that its switches are set, before
    // the child starts.
    ASSERT_EQ(drawScreen(green).status, 200);
    QProcess child;
    // Run without arguments, env prints the environment that it was given, one variable to a line.
    child.start("env", {});
    ASSERT_TRUE(child.waitForFinished());
    const QString environment = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_THAT(environment.toStdString(), testing::Not(testing::HasSubstr("host-resolver-rules")));
    EXPECT_THAT(environment.toStdString(), testing::Not(testing::HasSubstr("QTWEBENGINE_DISABLE_SANDBOX")));
    // The test's caller states here what the user had set. If it is empty, the child must not have
    // the variable as an empty one either. If not, the line break after the value makes sure that
    // nothing was appended to it.
    const QByteArray given = qgetenv("DROVIK_TEST_USERS_ENGINE_SWITCHES");
    EXPECT_EQ(environment.contains("QTWEBENGINE_CHROMIUM_FLAGS=" + given + '\n'), !given.isEmpty());
}
