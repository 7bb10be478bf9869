/*
 * Draws the pictures that the measurements render, two kinds of screenshot and round stickers, and
 * encodes them as PNG in memory. Everything comes from constants and from noise with a fixed seed,
 * so that the same arguments give the same picture in each run on a machine. Colours are settled
 * last: the tagged variant is the finished untagged PNG with one chunk spliced in, so its pixels
 * are not encoded differently.
 */
#include "Samples.h"

#include "Local/Render/Bitmaps.h"

#include <QColorSpace>
#include <QPainter>
#include <QtEndian>

#include <zlib.h>

namespace {

/// Flat colours, cards and text, as most apps show.
QImage interfaceScreen()
{
    QImage image(1179, 2556, QImage::Format_RGB32);
    image.fill(0xf2f3f7);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto write = [&](QRect box, int size, QFont::Weight weight, QColor colour, const QString& text) {
        QFont font("Inter");
        font.setPixelSize(size);
        font.setWeight(weight);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
    };
    write({90, 40, 300, 90}, 44, QFont::DemiBold, Qt::black, "9:41");
    write({60, 190, 1000, 120}, 96, QFont::Bold, Qt::black, "This week");
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe3e4ea));
    painter.drawRoundedRect(60, 340, image.width() - 120, 110, 30, 30);
    write({110, 340, 900, 110}, 44, QFont::Normal, QColor(0x8a8d96), "Search");

    const QColor accents[] = {0x3b82f6, 0xf97316, 0x10b981, 0xe11d48, 0x8b5cf6, 0x0ea5e9, 0xeab308};
    int top = 510;
    // Seven cards, with tops from 510 to 2010: the last ends at 2230, above the bar that starts at
    // 2300, and each accent is used once.
    for (int card = 0; top < 2200; ++card, top += 250) {
        // write() leaves its text colour behind as the pen, which would outline the next card, so
        // the pen is dropped again for each.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(60, top, image.width() - 120, 220, 40, 40);
        painter.setBrush(accents[card % std::size(accents)]);
        painter.drawEllipse(100, top + 50, 120, 120);
        write({260, top + 75, 800, 70}, 50, QFont::DemiBold, Qt::black, QString("Team run %1").arg(card));
    }
    painter.setBrush(Qt::white);
    painter.drawRect(0, 2300, image.width(), image.height() - 2300);
    for (int tab = 0; tab < 4; ++tab) {
        painter.setBrush(tab == 0 ? accents[0] : QColor(0xb8bac2));
        painter.drawRoundedRect(120 + tab * 270, 2350, 90, 90, 24, 24);
    }
    return image;
}

/// Fine noise nearly all over, which hardly compresses, as a photograph.
QImage photoScreen()
{
    QImage image(1179, 2556, QImage::Format_RGB32);
    // The seed is fixed, as other noise would compress to another size and make runs hard to
    // compare.
    QRandomGenerator noise(1);
    for (int y = 0; y < image.height(); ++y) {
        auto* const line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // bounded() excludes its bound: a grain of 2 adds 0 or 1, and a grain of 1 adds nothing,
        // so every fifth row is a smooth gradient.
        const int grain = y % 5 == 0 ? 1 : 2;
        for (int x = 0; x < image.width(); ++x) {
            const auto grainy = [&](int level) { return level + int(noise.bounded(grain)); };
            // The levels must stay below 256, as qRgb() keeps only their low eight bits: red
            // reaches at most 40 + 196 + 1 = 237, and green 60 + 182 + 1 = 243.
            line[x] = qRgb(grainy(40 + x / 6), grainy(60 + y / 14), 150);
        }
    }
    return image;
}

/// A matrix profile with P3's primaries and a gamma of 2.2, as Macs wrote them for years.
QByteArray displayP3Profile()
{
    constexpr float gamma = 2.2F;
    return QColorSpace(QColorSpace::Primaries::DciP3D65, QColorSpace::TransferFunction::Gamma, gamma).iccProfile();
}

/// The PNG with an "iCCP" chunk after its header, which says that its pixels are in the profile's colours.
QByteArray withProfile(QByteArray png, const QByteArray& profile)
{
    // The signature takes 8 bytes and the IHDR chunk 25: length 4, type 4, data 13 and checksum 4.
    // A profile must stand before the pixel data.
    constexpr qsizetype afterHeader = 8 + 25;
    constexpr char deflated = 0;
    // qCompress() puts the length before the zlib stream that PNG wants.
    QByteArray chunk = QByteArray("iCCP") + "Display P3" + '\0' + deflated + qCompress(profile).sliced(4);
    const auto bigEndian = [](quint32 value) {
        QByteArray bytes(4, Qt::Uninitialized);
        qToBigEndian(value, bytes.data());
        return bytes;
    };
    const auto* typed = reinterpret_cast<const Bytef*>(chunk.constData());
    const quint32 checksum = crc32(crc32(0, nullptr, 0), typed, uInt(chunk.size()));
    // The length counts the data alone, hence the 4 bytes of the type taken off, while the
    // checksum covers type and data.
    png.insert(afterHeader, bigEndian(quint32(chunk.size() - 4)) + chunk + bigEndian(checksum));
    return png;
}

} // namespace

QByteArray sampleScreenshot(Screenshot kind, Colours colours)
{
    const QByteArray png = bitmaps::png(kind == Screenshot::interface ? interfaceScreen() : photoScreen()).value();
    return colours == Colours::displayP3 ? withProfile(png, displayP3Profile()) : png;
}

QString nameOf(Colours colours)
{
    return colours == Colours::displayP3 ? ", screenshot in Display P3" : "";
}

QByteArray sampleSticker(int number, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Hues step by 110 degrees around the circle, so 4 gives 440 % 360 = 80; they repeat after 36
    // numbers.
    painter.setBrush(QColor::fromHsv(number * 110 % 360, 200, 240));
    painter.drawEllipse(image.rect().adjusted(8, 8, -8, -8));
    painter.end();
    return bitmaps::png(image).value();
}
