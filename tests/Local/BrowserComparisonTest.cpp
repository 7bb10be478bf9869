#include "Local/PageTest.h"
#include "Support/Files.h"
#include "Support/Text.h"
#include "support/LoopbackServer.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

using namespace std::chrono_literals;

namespace {

constexpr int tolerance = 24;

bool isNear(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))})
        <= tolerance;
}

/// Whether a pixel of one picture has its like at the same place in the other, or a pixel away when `reach` is 1.
bool hasLike(const QImage& from, const QImage& in, int x, int y, int reach)
{
    const QRgb colour = from.pixel(x, y);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (in.valid(x + dx, y + dy) && isNear(colour, in.pixel(x + dx, y + dy)))
                return true;
        }
    }
    return false;
}

/// The share of pixels that differ. With a reach of 1, an edge that one engine smooths a pixel further than the
/// other does not count: the two engines are of different versions, and place a glyph's outline a fraction apart.
double differingShare(QImage ours, QImage theirs, int reach)
{
    ours = ours.convertToFormat(QImage::Format_RGB32);
    theirs = theirs.convertToFormat(QImage::Format_RGB32);
    if (ours.size() != theirs.size())
        return 1;
    qint64 differing = 0;
    for (int y = 0; y < ours.height(); ++y) {
        for (int x = 0; x < ours.width(); ++x)
            differing += !hasLike(ours, theirs, x, y, reach) || !hasLike(theirs, ours, x, y, reach);
    }
    return double(differing) / (qint64(ours.width()) * ours.height());
}

class BrowserComparison : public PageTest {
protected:
    BrowserComparison() { options.renderer = {.limit = 20s, .memory = qint64(512) << 20}; }
};

} // namespace

/// Ordinary screens, as an AI tool writes them, drawn by us and by the engine's own browser from a web server on this
/// machine, once their animations have ended: the two pictures are the same but for the smoothing of edges.
TEST_F(BrowserComparison, WrittenScreensLookAsTheBrowserShowsThem)
{
    const QString browser = QStandardPaths::findExecutable("chromium");
    const QString node = QStandardPaths::findExecutable("node");
    if (browser.isEmpty() || node.isEmpty() || !QFile::exists("node_modules/playwright-core/package.json"))
        GTEST_SKIP() << "Debian's chromium, Node.js or playwright-core is not installed: scripts/setup --bench "
                        "installs them";

    const QByteArray font
        = files::read("node_modules/@fontsource-variable/nunito/files/nunito-latin-wght-normal.woff2").value();
    LoopbackServer server;
    const QDir screens("tests/support/screens");
    QMap<QString, QImage> ours;
    QJsonArray jobs;
    for (const QString& name : screens.entryList({"*.html"}, QDir::Files, QDir::Name)) {
        const QString html = text::fill(QString::fromUtf8(files::read(screens.filePath(name)).value()),
                                        {{"font", QString::fromLatin1(font.toBase64())}});
        const Response drawn = post("/api/screen-html?set=s&page=drawn&os=ios", QJsonObject{{"html", html}});
        if (drawn.status != 200) {
            ADD_FAILURE() << name.toStdString() << " was not drawn: " << drawn.body.toStdString();
            continue;
        }
        ours[name] = image("/api/screen?set=s&page=drawn&os=ios");

        const QUrl address
            = server.serve('/' + name, Response{.mime = "text/html;charset=utf-8", .body = html.toUtf8()});
        constexpr int scale = 3;
        jobs.append(QJsonObject{{"url", address.toString()},
                                {"width", ours[name].width() / scale},
                                {"height", ours[name].height() / scale},
                                {"scale", scale},
                                {"output", folder.filePath(name + ".png")}});
    }
    const QString jobFile = folder.filePath("jobs.json");
    files::write(jobFile, json::serialize(jobs));

    QProcess shots;
    shots.start(node, {"tests/support/screens/browser.mjs", browser, jobFile});
    ASSERT_TRUE(eventually([&] { return shots.state() == QProcess::NotRunning; }, 180s));
    ASSERT_EQ(shots.exitCode(), 0) << shots.readAllStandardError().toStdString();

    for (const auto& [name, picture] : ours.asKeyValueRange()) {
        const QImage theirs(folder.filePath(name + ".png"));
        const double share = differingShare(picture, theirs, 1);
        std::cout << "  " << name.toStdString() << ": " << QString::number(share * 100, 'f', 2).toStdString()
                  << " % of pixels differ, "
                  << QString::number(differingShare(picture, theirs, 0) * 100, 'f', 2).toStdString()
                  << " % counting every edge\n";
        EXPECT_LT(share, 0.01) << name.toStdString();
    }
}
