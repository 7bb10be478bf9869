/*
 * Applies a reply's operations between two passes over the pages whose phone they move. The first
 * pass measures those pages while they are still unchanged; the second lets their layers follow
 * once all operations are in. Every wait gives the user a chance to open another page, so the
 * focus is confirmed along the way. When it is lost, the rest is skipped and the result keeps what
 * was noted until then.
 */
#include "State/Chat/ChatChanges.h"

#include "State/Chat/ChangeOperations.h"
#include "State/Chat/LayoutFollow.h"
#include "State/Editor/EditorModel.h"
#include "State/Library/AppModel.h"

namespace ChatChanges {

namespace {

/// A page whose phone the reply moves, as it was before.
struct FollowedPage {
    PageTarget target;
    LayoutFollow::Snapshot before;
};

// Only a `style` operation counts, and one key that moves the phone is enough. Keys that name no
// style field are passed over.
bool movesPhone(const QJsonObject& change)
{
    return change["op"] == "style" && std::ranges::any_of(change["set"].toObject().keys(), [](const QString& key) {
               const std::optional<StyleField> field = styleField(key);
               return field && LayoutFollow::movesPhone(*field);
           });
}

// Lists each page once, however many operations move its phone. With pages a and b and a on show,
// a change to the page and then one to all pages collect a, a, b, which becomes a, b; a duplicate
// would be measured and followed twice.
QStringList pagesToFollow(const QList<QJsonObject>& changes, const ChatFocus& focus)
{
    QStringList ids;
    for (const QJsonObject& change : changes) {
        if (!movesPhone(change))
            continue;
        if (change["scope"] == "allPages")
            std::ranges::transform(focus.app().pages(), std::back_inserter(ids), &SetPage::id);
        else
            ids.append(focus.target().page);
    }
    ids.removeDuplicates();
    return ids;
}

/// Names the page in a note, unless it is the one on show.
QString pageSuffix(const QString& id, const ChatFocus& focus)
{
    if (id == focus.target().page)
        return {};
    const QList<SetPage>& pages = focus.app().pages();
    const auto found = std::ranges::find(pages, id, &SetPage::id);
    // A page that is no longer in the list goes by its id.
    return " (" + (found == pages.end() ? id : found->label) + ')';
}

// Pending edits are saved before each measurement, which goes through the client. A page that
// yields no measurement is left out, and so is not followed later.
QCoro::Task<QList<FollowedPage>> measurePages(QStringList ids, const ChatFocus& focus)
{
    QList<FollowedPage> pages;
    for (const QString& id : ids) {
        co_await focus.confirmSaved();
        const PageTarget target = focus.target().withPage(id);
        if (const auto before
            = co_await whileAlive(&focus.editor(), LayoutFollow::measure(focus.app().client(), target)))
            pages.append({target, *before});
    }
    co_return pages;
}

QCoro::Task<> followPhone(FollowedPage page, QSet<QString> placed, const ChatFocus& focus, Result& result)
{
    co_await focus.confirmSaved();
    const std::optional<QString> note = co_await whileAlive(
        &focus.editor(), LayoutFollow::follow(focus.app().client(), focus.editor(), page.target, page.before, placed));
    if (!note)
        co_return;
    result.applied.append(*note + pageSuffix(page.target.page, focus));
}

} // namespace

QCoro::Task<Result> apply(QList<QJsonObject> changes, ChatFocus focus)
{
    Result result;
    try {
        co_await focus.confirm();
        const QList<FollowedPage> followed = co_await measurePages(pagesToFollow(changes, focus), focus);
        // Measuring waits, so the page may have changed since the last check, and the operations
        // act on whatever is active.
        co_await focus.confirm();

        // Keeps references to `focus` and `result`, which live in this coroutine until the
        // operations are done.
        ChangeOperations operations(focus, result);
        for (const QJsonObject& change : changes)
            co_await operations.apply(change);
        for (const FollowedPage& page : followed)
            co_await followPhone(page, operations.placed(), focus, result);
    } catch (const ChatFocus::Lost& lost) {
        // Nothing is rolled back here: `applied` still lists the changes made before the
        // interruption.
        result.interruption = lost;
    }
    co_return result;
}

} // namespace ChatChanges
