#pragma once

#include <QByteArrayView>
#include <QList>
#include <QtEndian>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <utility>

#include <jpeglib.h>

/// What the code that reads and writes JPEGs shares.
namespace jpegs {

/// Where libjpeg goes on an error: back to the `setjmp` of the function that called it, which must hold nothing then
/// that a jump would leak. Warnings are counted, not printed.
struct Errors {
    jpeg_error_mgr manager;
    std::jmp_buf escape;

    jpeg_error_mgr* installed()
    {
        jpeg_std_error(&manager);
        manager.error_exit
            = [](j_common_ptr common) { std::longjmp(reinterpret_cast<Errors*>(common->err)->escape, 1); };
        manager.output_message = [](j_common_ptr) { };
        return &manager;
    }
};

/// The segments before the pixels: each marker with its content.
inline QList<std::pair<uchar, QByteArrayView>> segmentsBeforePixels(QByteArrayView data)
{
    QList<std::pair<uchar, QByteArrayView>> segments;
    constexpr uchar pixelsStart = 0xDA;
    constexpr qsizetype startOfImage = 2;
    for (qsizetype at = startOfImage; at + 4 <= data.size() && uchar(data[at]) == 0xFF;) {
        const uchar marker = uchar(data[at + 1]);
        if (marker == pixelsStart)
            break;
        const qsizetype length = qFromBigEndian<quint16>(data.data() + at + 2);
        segments.append(
            {marker, data.sliced(at + 4).first(std::clamp<qsizetype>(length - 2, 0, data.size() - at - 4))});
        at += 2 + length;
    }
    return segments;
}

} // namespace jpegs
