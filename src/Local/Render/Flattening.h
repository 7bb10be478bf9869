#pragma once

#include "Support/Completion.h"

#include <QCache>
#include <QCoro/QCoroTask>
#include <QImage>
#include <QJsonArray>
#include <QRectF>
#include <QStringList>

class Slot;

namespace Effects {

/// The viewport to load a page into before flattening it: the canvas, with room for what hangs over its edges.
QRectF viewAround(const QSizeF& canvas);

/// Where the canvas lies in that viewport afterwards.
QRectF canvasInView(const QSizeF& canvas);

/// The scripts that flatten a page, and the pictures that they put in, as one view takes them, so that other views of
/// the same page can take them too without drawing anything, each as soon as it is known. Used on the main thread.
class Steps {
public:
    /// A picture that a step puts in, which each view offers its page at `path` first.
    struct Offer {
        QString path;
        QByteArray png;
    };

    void add(QString step, QList<Offer> offers = {});
    /// No step comes after those added.
    void end();
    /// No step comes after those added, which leave the page half flattened.
    void fail(std::exception_ptr failure);

    /// Takes each step on `slot` as it comes, until the last, on a page readied for flattening.
    static QCoro::Task<> replay(Slot& slot, std::shared_ptr<const Steps> steps);

private:
    struct Step {
        QString script;
        QList<Offer> offers;
    };
    QList<Step> m_taken;
    bool m_hasEnded = false;
    std::exception_ptr m_failure;
    /// Settled when a step comes, or the last has come.
    Completion<> m_next;
};

/// The pictures that stood in for elements of earlier pages, by all that each depends on: a page whose edit left such
/// an element as it was, as a new title leaves a sticker, need not capture and draw it again. Each element's picture
/// before its transform is kept as well, so that one turned since needs neither its capture nor its filters again.
/// Used on the main thread.
class Flattened {
public:
    struct Entry {
        QByteArray png;
        QRectF rect;
    };

    /// What the picture of an element depends on: `unturned` all but its transform, `whole` that too.
    struct Key {
        QByteArray unturned;
        QByteArray whole;
    };

    std::optional<Entry> find(const QByteArray& whole) const;
    void keep(const QByteArray& whole, Entry entry);

    /// The element's flat picture with its filters, in pixels of its untransformed region.
    std::optional<QImage> findUnturned(const QByteArray& unturned) const;
    void keepUnturned(const QByteArray& unturned, QImage filtered);

private:
    /// In bytes: the pictures of a few dozen large stickers.
    static constexpr qsizetype mostBytes = 96 << 20;
    QCache<QByteArray, Entry> m_entries{mostBytes};
    /// In bytes of their pixels, which stand in at once: those of a few large stickers.
    static constexpr qsizetype mostUnturnedBytes = 64 << 20;
    QCache<QByteArray, QImage> m_unturned{mostUnturnedBytes};
};

/// Replaces every element of the loaded page that has a supported filter or a 3D transform by a picture of itself,
/// and adds the scripts that make the changes to `steps`, which it ends. An element's picture is taken from
/// `flattened` when it was made before, and kept there once it is made.
QCoro::Task<> flatten(Slot& slot, QSizeF canvas, std::shared_ptr<Steps> steps, Flattened* flattened = nullptr);

/// Readies the loaded page for flattening, and takes the steps of `flatten` on another view of the same page as they
/// come; when the page has nothing to flatten, none, and at once.
QCoro::Task<> follow(Slot& slot, std::shared_ptr<const Steps> steps);

} // namespace Effects
