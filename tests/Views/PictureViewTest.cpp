/*
 * Checks that a picture view follows its latest address: a slow answer for an earlier one must not
 * replace the picture on show, and a failed load brings the placeholder back.
 */
#include "support/TestPictures.h"
#include "support/window/WindowTest.h"

namespace {

using PictureView = WindowTest;

TEST_F(PictureView, ShowsItsPlaceholderAndThenThePictureOfItsLatestAddress)
{
    const QString set = openSet();
    const auto address = [&](const QColor& color) {
        const QString asset = await(client().uploadLayerAsset(set, testPicture(color), "image/png"));
        return APIClient::url("/api/layer-asset", {{"set", set}, {"asset", asset}});
    };
    const QUrl red = address(Qt::red);
    const QUrl blue = address(Qt::blue);
    launch();
    QQuickItem* const view = addToWindow("PictureView { width: 50; height: 50; Label { text: 'Loading' } }");
    const auto shownColor = [&] { return view->property("image").value<QImage>().pixelColor(0, 0); };

    // Holds back one answer, the red one; blue's comes through and is shown first.
    const auto slowReply = wire().hold("GET /api/layer-asset");
    view->setProperty("source", red);
    EXPECT_TRUE(ui::isShown("Loading"));
    view->setProperty("source", blue);
    ASSERT_TRUE(ui::disappears("Loading"));
    slowReply.release();
    // Once red is in the cache, its late answer has arrived, so a wrong change would show after
    // settling.
    ASSERT_TRUE(eventually([&] { return images().cached(red).has_value(); }));
    ui::settle();
    EXPECT_EQ(shownColor(), Qt::blue);

    view->setProperty("source", APIClient::url("/nothing"));
    EXPECT_TRUE(eventually([&] { return view->property("hasFailed").toBool(); }));
    EXPECT_TRUE(ui::isShown("Loading"));
}

} // namespace
