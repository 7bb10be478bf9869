#include "Local/Render/LiftedFiles.h"

#include "Support/Async.h"

#include <QCache>
#include <QCryptographicHash>
#include <QMutex>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

#include <array>
#include <atomic>

namespace {

constexpr QByteArrayView dataScheme = "data:";
constexpr QByteArrayView base64Mark = ";base64,";

/// What may be lifted out, of what type, where its URI may begin, and what may end it there.
struct Kind {
    QByteArrayView type;
    std::array<QByteArrayView, 3> openings;
    QByteArrayView endings;
};
constexpr Kind kinds[] = {
    // An element's picture. Not a style's `url()`: the page is drawn once the pictures of its elements have come,
    // which a file of a style's need not have.
    {"image/", {"src=\"", "src='"}, "\"'"},
    // A font face of the style sheet's: the page is drawn once its fonts have come.
    {"font/", {"url('", "url(\"", "url("}, "'\")"},
};

/// Decoded and digested in pieces of this many Base64 characters, on every core: a multiple of four.
constexpr qsizetype pieceLength = 1 << 20;

QThreadPool* poolOf(int threads)
{
    auto* pool = new QThreadPool;
    pool->setMaxThreadCount(threads);
    return pool;
}

/// Its pieces wait for nothing, so a caller on any other pool may wait for them.
QThreadPool& piecePool()
{
    static QThreadPool* pool = poolOf(QThread::idealThreadCount());
    return *pool;
}

/// The pages that wait for their pieces: on no pool that anything else needs, which may be busy.
QThreadPool& pagePool()
{
    static QThreadPool* pool = poolOf(2);
    return *pool;
}

bool isBase64(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool isSubtype(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool opens(const Kind& kind, QByteArrayView html, qsizetype at)
{
    const QByteArrayView before = html.first(at);
    return std::ranges::any_of(kind.openings,
                               [&](QByteArrayView opening) { return !opening.isEmpty() && before.endsWith(opening); });
}

/// Whether a URI in `html` may be `least` characters long, as quickly as that can be told: a page of ours without
/// one is a few hundred kilobytes, looked through at the speed of memory.
bool mayHoldLargeFile(QByteArrayView html, qsizetype least)
{
    for (qsizetype at = html.indexOf(dataScheme); at >= 0; at = html.indexOf(dataScheme, at + 1)) {
        qsizetype end = html.size();
        for (const char ending : QByteArrayView("\"')")) {
            if (const qsizetype found = html.indexOf(ending, at); found >= 0)
                end = std::min(end, found);
        }
        if (end - at >= least)
            return true;
        at = end;
    }
    return false;
}

/// A file, and what names its content.
using NamedFile = std::pair<QByteArray, QByteArray>;

/// The files of the pages drawn lately, by their Base64. A page is drawn again after every edit with the same
/// screenshot, fonts and stickers, which need not be decoded and named again each time: a photograph takes some
/// 25 ms. Told apart by all of their Base64, not by a digest of it, so that no two files can be taken for each other.
class RecentFiles {
public:
    std::optional<NamedFile> find(QByteArrayView base64)
    {
        const QMutexLocker lock(&m_lock);
        const NamedFile* file = m_files.object(QByteArray::fromRawData(base64.data(), base64.size()));
        return file ? std::optional(*file) : std::nullopt;
    }

    void keep(QByteArrayView base64, const NamedFile& file)
    {
        const QMutexLocker lock(&m_lock);
        // One larger than all the others may have is kept alone.
        m_files.insert(base64.toByteArray(), new NamedFile(file),
                       std::min(base64.size() + file.first.size(), mostBytes));
    }

private:
    /// As much as the screenshots, fonts and stickers of a set of pages take.
    static constexpr qsizetype mostBytes = 64 << 20;

    QMutex m_lock;
    QCache<QByteArray, NamedFile> m_files{mostBytes};
};

RecentFiles& recentFiles()
{
    static RecentFiles files;
    return files;
}

/// The file of `base64`, and what names its content; nothing when it is not sound Base64.
std::optional<NamedFile> decodedAnew(QByteArrayView base64)
{
    struct Piece {
        QByteArrayView base64;
        QByteArray bytes;
        QByteArray digest;
    };
    QList<Piece> pieces;
    for (qsizetype start = 0; start < base64.size(); start += pieceLength)
        pieces.append({base64.sliced(start, std::min(pieceLength, base64.size() - start)), {}, {}});
    std::atomic<bool> isSound = true;
    QtConcurrent::blockingMap(&piecePool(), pieces, [&](Piece& piece) {
        auto result
            = QByteArray::fromBase64Encoding(piece.base64.toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
        if (!result) {
            isSound = false;
            return;
        }
        piece.bytes = std::move(*result);
        piece.digest = QCryptographicHash::hash(piece.bytes, QCryptographicHash::Sha256);
    });
    if (!isSound)
        return std::nullopt;
    QByteArray bytes;
    QCryptographicHash name(QCryptographicHash::Sha256);
    for (const Piece& piece : std::as_const(pieces)) {
        bytes.append(piece.bytes);
        name.addData(piece.digest);
    }
    return NamedFile{std::move(bytes), name.result().toHex()};
}

std::optional<NamedFile> decoded(QByteArrayView base64)
{
    if (std::optional<NamedFile> kept = recentFiles().find(base64))
        return kept;
    std::optional<NamedFile> file = decodedAnew(base64);
    if (file)
        recentFiles().keep(base64, *file);
    return file;
}

} // namespace

LiftedPage liftFiles(const QByteArray& html, qsizetype least)
{
    LiftedPage page;
    const QByteArrayView text(html);
    qsizetype copied = 0;
    for (qsizetype at = text.indexOf(dataScheme); at >= 0; at = text.indexOf(dataScheme, at + 1)) {
        const QByteArrayView uri = text.sliced(at + dataScheme.size());
        const auto kind = std::ranges::find_if(
            kinds, [&](const Kind& kind) { return uri.startsWith(kind.type) && opens(kind, text, at); });
        if (kind == std::end(kinds))
            continue;
        qsizetype end = at + dataScheme.size() + kind->type.size();
        while (end < text.size() && isSubtype(text[end]))
            ++end;
        const QByteArrayView subtype
            = text.sliced(at + dataScheme.size() + kind->type.size(), end - at - dataScheme.size() - kind->type.size());
        if (subtype.isEmpty() || !text.sliced(end).startsWith(base64Mark))
            continue;
        const qsizetype payload = end + base64Mark.size();
        end = payload;
        while (end < text.size() && isBase64(text[end]))
            ++end;
        for (int padding = 0; padding < 2 && end < text.size() && text[end] == '='; ++padding)
            ++end;
        // Padded, as every encoder of ours pads: the engine reads what is not otherwise, and may read it otherwise.
        const qsizetype length = end - payload;
        if (length < least || length % 4 != 0 || end == text.size() || !kind->endings.contains(text[end]))
            continue;
        const auto file = decoded(text.sliced(payload, length));
        if (!file)
            continue;
        const QString path = "/lifted/" + QString::fromLatin1(file->second) + '.' + QString::fromLatin1(subtype);
        page.html += text.sliced(copied, at - copied);
        page.html += path.toLatin1();
        copied = end;
        page.files.append({path, file->first, kind->type.toByteArray() + subtype.toByteArray()});
        at = end - 1;
    }
    if (page.files.isEmpty())
        page.html = html;
    else
        page.html += text.sliced(copied);
    return page;
}

QCoro::Task<LiftedPage> lifted(QByteArray html)
{
    constexpr qsizetype least = 64 << 10;
    if (!mayHoldLargeFile(html, least))
        co_return LiftedPage{html, {}};
    co_return co_await inBackground([html] { return liftFiles(html, least); }, &pagePool());
}
