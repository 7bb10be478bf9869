#include "Local/Render/LiftedFiles.h"
#include "support/Testing.h"

namespace {

/// A picture's bytes as Base64 of at least `length` characters, made of `seed`.
QByteArray pictureOf(char seed, qsizetype length)
{
    return QByteArray(length * 3 / 4, seed);
}

} // namespace

TEST(LiftedFiles, LargeInlinePicturesBecomeFilesNamedByTheirContent)
{
    const QByteArray large = pictureOf('a', 3 << 20);
    const QByteArray other = pictureOf('b', 100 << 10);
    const QByteArray uri = "data:image/png;base64," + large.toBase64();
    const QByteArray face = pictureOf('f', 90 << 10);
    const QByteArray html = "<style>@font-face{font-family:'T';src:url('data:font/ttf;base64," + face.toBase64()
        + "')}</style><img src=\"" + uri + "\"><img src='data:image/jpeg;base64," + other.toBase64() + "'><img src='"
        + uri + "'>";
    LiftedPage page = liftFiles(html, 64 << 10);

    ASSERT_EQ(page.files.size(), 4);
    const LiftedPage::File font = page.files.takeFirst();
    EXPECT_EQ(font.bytes, face);
    EXPECT_EQ(font.type, "font/ttf");
    EXPECT_TRUE(font.path.endsWith(".ttf"));
    EXPECT_EQ(page.files[0].bytes, large);
    EXPECT_EQ(page.files[0].type, "image/png");
    EXPECT_EQ(page.files[1].bytes, other);
    EXPECT_EQ(page.files[1].type, "image/jpeg");
    // The same picture has the same name, on this page and on the next; another has another.
    EXPECT_EQ(page.files[2].path, page.files[0].path);
    EXPECT_EQ(liftFiles(html, 64 << 10).files[1].path, page.files[0].path);
    EXPECT_NE(page.files[1].path, page.files[0].path);
    EXPECT_TRUE(page.files[0].path.startsWith("/lifted/") && page.files[0].path.endsWith(".png"));
    EXPECT_EQ(page.html,
              "<style>@font-face{font-family:'T';src:url('" + font.path.toLatin1() + "')}</style><img src=\""
                  + page.files[0].path.toLatin1() + "\"><img src='" + page.files[1].path.toLatin1() + "'><img src='"
                  + page.files[0].path.toLatin1() + "'>");
}

TEST(LiftedFiles, WhatIsNotASoundLargePictureOfAnElementOrAStyleStaysAsItIs)
{
    const QByteArray base64 = pictureOf('c', 80 << 10).toBase64();
    const QByteArray pages[] = {
        // Small enough to be parsed at once.
        "<img src=\"data:image/png;base64," + pictureOf('d', 1000).toBase64() + "\">",
        // Not Base64 all through, or cut short.
        "<img src=\"data:image/png;base64," + base64 + "*" + base64 + "\">",
        "<img src=\"data:image/png;base64," + base64.chopped(1) + "\">",
        "<img src=\"data:image/png;base64," + base64,
        // Text of the page, or a style's picture, which the page is not drawn for.
        "<p>data:image/png;base64," + base64 + "</p>",
        "<div style=\"background:url(&quot;data:image/png;base64," + base64 + "&quot;)\">",
        // Not a picture.
        "<a href=\"data:text/html;base64," + base64 + "\">",
    };
    for (const QByteArray& html : pages) {
        const LiftedPage page = liftFiles(html, 64 << 10);
        EXPECT_TRUE(page.files.isEmpty()) << html.left(40).toStdString();
        EXPECT_EQ(page.html, html);
    }
}

TEST(LiftedFiles, AFileOfAnEarlierPageStandsInOnlyForTheSameBase64)
{
    // Of one length, and alike up to their last character.
    QByteArray first = pictureOf('e', 90 << 10);
    QByteArray second = first;
    second.back() = 'f';
    const auto pageOf = [](const QByteArray& picture) {
        return liftFiles("<img src=\"data:image/png;base64," + picture.toBase64() + "\">", 64 << 10);
    };
    const LiftedPage one = pageOf(first);
    const LiftedPage other = pageOf(second);
    const LiftedPage again = pageOf(first);
    ASSERT_EQ(one.files.size(), 1);
    ASSERT_EQ(other.files.size(), 1);
    ASSERT_EQ(again.files.size(), 1);
    EXPECT_EQ(other.files[0].bytes, second);
    EXPECT_NE(other.files[0].path, one.files[0].path);
    EXPECT_EQ(again.files[0].bytes, first);
    EXPECT_EQ(again.files[0].path, one.files[0].path);
}
