#include "Local/PageTest.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QUdpSocket>

using namespace std::chrono_literals;

namespace {

/// Screens as an AI tool might write them, drawn through the backend. Whatever stops such a page must stop it well
/// before the renderer's limit, and leave the renderer drawing the next one.
class HostilePages : public PageTest {
protected:
    HostilePages() { options.renderer = {.limit = 20s, .memory = qint64(512) << 20}; }

    Response drawScreen(const QString& html)
    {
        QElapsedTimer clock;
        clock.start();
        const Response reply = post("/api/screen-html?set=s&page=drawn&os=ios", QJsonObject{{"html", html}});
        took = std::chrono::milliseconds(clock.elapsed());
        return reply;
    }

    QColor screenColour() { return image("/api/screen?set=s&page=drawn&os=ios").pixelColor(20, 20); }

    std::chrono::milliseconds took{};
};

const QString green = "<body style='background:#0f0'>";

} // namespace

TEST_F(HostilePages, APageThatAsksForEveryDialogGetsNoneAndIsDrawn)
{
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
    EXPECT_TRUE(std::ranges::none_of(QApplication::topLevelWidgets(),
                                     [](const QWidget* widget) { return qobject_cast<const QDialog*>(widget); }));
}

TEST_F(HostilePages, APageSendsNoPacketOfAnyKind)
{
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
    EXPECT_EQ(drawScreen(html).status, 200);
    EXPECT_EQ(screenColour(), QColor(Qt::green));

    // A listener can only be watched for a while. The page's peer lives on until its slot shows another page.
    const auto anyReceived
        = [&] { return stun.hasPendingDatagrams() || quic.hasPendingDatagrams() || turn.hasPendingConnections(); };
    EXPECT_FALSE(eventually(anyReceived, 2s));
    EXPECT_EQ(drawScreen(green).status, 200);
    EXPECT_FALSE(eventually(anyReceived, 1s));
}

TEST_F(HostilePages, APageThatFillsMemoryFailsAndTheNextOneIsDrawn)
{
    const Response reply = drawScreen(R"(<script>
        const kept = [];
        for (let i = 0; i < 48; ++i) kept.push(new Uint8Array(64 << 20).fill(i + 1));
        document.title = kept.length;
      </script>)");
    EXPECT_EQ(reply.status, 500);
    EXPECT_EQ(reply.body, "The page failed to load: it took more than 512 MB of memory");
    EXPECT_LT(took, 10s);

    EXPECT_EQ(drawScreen(green).status, 200);
    EXPECT_EQ(screenColour(), QColor(Qt::green));
}

TEST_F(HostilePages, APageThatChangesOrLeavesItsHostFailsAtOnce)
{
    const QString scripts[] = {
        "frameElement.remove()",
        "parent.document.body.replaceChildren()",
        "parent.document.open(); parent.document.write('gone'); parent.document.close()",
        "onload = () => (parent.document.documentElement.style.opacity = 0)",
        "location = 'about:blank'",
        "setTimeout(() => (location = 'data:text/html,elsewhere'), 0)",
    };
    for (const QString& script : scripts) {
        const Response reply = drawScreen("<body style='background:#0f0'><script>" + script + "</script>");
        EXPECT_EQ(reply.body, "The page failed to load: it changed or left the frame that shows it")
            << script.toStdString();
        EXPECT_LT(took, 5s) << script.toStdString();
    }
    EXPECT_EQ(drawScreen(green).status, 200);
    EXPECT_EQ(screenColour(), QColor(Qt::green));
}
