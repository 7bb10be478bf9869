/*
 * Runs every ordered screen as a coroutine of its own, all sharing one pool of tool runs and one
 * drawer. Each goes from written reply to drawn pictures to parsed result, then through a review
 * that may draw it again. Progress leaves through signals whose listeners may destroy the maker at
 * any moment, so coroutines report with `advance`, which throws once that has happened. Other
 * failures stay with the screen they hit.
 */
#include "State/Generation/ScreenMaker.h"

#include "State/Generation/Prompts.h"
#include "State/Generation/Replies/ReplyObject.h"
#include "Support/Async.h"
#include "Support/Text.h"

namespace {

PageState working(const QString& text)
{
    return {PageState::Kind::working, text};
}

// The tool's own words come first, since they often say more than the fixed texts; those serve
// only when the reply is blank.
QString whyNothingWasWritten(const RunPool::Answer& answer)
{
    if (const QString reply = answer.reply.trimmed(); !reply.isEmpty())
        return text::prefix(reply, 160);
    return answer.ok ? "Finished without making the screen" : "Stopped with an error";
}

// The reply may hold its screens as an object or as an array; an empty one of either kind corrects
// nothing.
bool hasCorrections(const QJsonObject& reply)
{
    return !reply["screens"].toObject().isEmpty() || !reply["screens"].toArray().isEmpty();
}

} // namespace

ScreenMaker::ScreenMaker(APIClient& client, const DetectedTool& tool, const JobFolders& folders,
                         const QList<ThemeName>& appearances)
    : m_folders(folders)
    , m_pool(tool)
    , m_drawer(client, folders, appearances)
{
}

QCoro::Task<ScreenResults> ScreenMaker::make(QList<ScreenOrder> orders)
{
    const QPointer alive(this);
    std::vector<QCoro::Task<std::optional<ScreenResult>>> screens;
    for (const ScreenOrder& order : orders) {
        // A task starts running as soon as it is called, so all screens are under way before the
        // first is awaited below. A listener may already destroy the maker during this call, hence
        // the check before the next one.
        screens.push_back(makeScreen(order));
        if (!alive)
            throw OwnerGone();
    }

    ScreenResults results;
    // Awaiting in the order of the list delays no screen, as the others go on meanwhile. Failed
    // screens are left out of the map.
    for (qsizetype index = 0; index < orders.size(); ++index) {
        if (const auto result = co_await whileAlive(this, std::move(screens[index])))
            results.insert(orders[index].id, *result);
    }
    co_return results;
}

// Takes the order by value, as the coroutines below do: a reference could dangle once the
// coroutine is suspended.
QCoro::Task<std::optional<ScreenResult>> ScreenMaker::makeScreen(ScreenOrder screen)
{
    try {
        const RunPool::Answer answer = co_await write(screen);
        const std::optional<QJsonObject> reply = replyObject(answer.reply);
        if (!reply)
            throw Error(whyNothingWasWritten(answer));

        advance(screen, working("Rendering"), Activity{"paintbrush", "Rendering"});
        const DrawOutcome outcome = co_await draw(screen, *reply);
        ScreenResult result = parseResult(*reply, m_folders);
        result.made = outcome.made;
        result.replaced = outcome.replaced;

        // The page counts as done only after the review, though `draw` has announced its pictures
        // before. The result keeps the layers and replacements of the first drawing.
        const std::optional<Activity> verdict = co_await review(screen, answer, outcome.drawn);
        advance(screen, PageState{PageState::Kind::done}, verdict);
        co_return result;
    } catch (const std::exception& error) {
        // The exception ends here as the state of this one page, so `make` still gets the results
        // of the others.
        advance(screen, PageState{PageState::Kind::failed, describe(error)}, Activity{warningSymbol, describe(error)});
        co_return std::nullopt;
    }
}

QCoro::Task<RunPool::Answer> ScreenMaker::write(ScreenOrder screen)
{
    try {
        co_return co_await m_pool.run({.turn = {.folder = m_folders.source, .prompt = screen.prompt},
                                       .onStart = [this, screen] { report(screen, working("Reading the code")); },
                                       .onToolCall = reporterFor(screen)});
    } catch (const Error& error) {
        throw Error("Couldn’t start: " + describe(error));
    }
}

QCoro::Task<DrawOutcome> ScreenMaker::draw(ScreenOrder screen, QJsonObject reply)
{
    DrawOutcome outcome = co_await m_drawer.draw(reply, screen.id, screen.isUpdate);
    // With nothing drawn, the last error becomes the reason for the failure. If at least one
    // picture came out, the errors are only logged, each text once, and the page keeps its state.
    if (outcome.drawn.isEmpty())
        throw Error(outcome.errors.isEmpty() ? "The reply had no screen to draw" : outcome.errors.last());

    outcome.errors.removeDuplicates();
    for (const QString& error : std::as_const(outcome.errors))
        advance(screen, std::nullopt, Activity{warningSymbol, error});
    emit screenRendered();
    co_return outcome;
}

QCoro::Task<std::optional<Activity>> ScreenMaker::review(ScreenOrder screen, RunPool::Answer drawing,
                                                         QList<PageSlot> drawn)
{
    // Without a session or pictures there is nothing to review, and the screen is done without a
    // verdict in the log.
    if (!drawing.session)
        co_return std::nullopt;
    const QList<SlotPicture> pictures = co_await m_drawer.picturesForReview(screen.id, drawn);
    if (pictures.isEmpty())
        co_return std::nullopt;

    const QString checking = "Checking against the app";
    advance(screen, working(checking), Activity{"eye", checking});

    // A resumed session already knows what it drew. For Gemini a new run is started instead, so
    // the prompt has to carry the earlier reply.
    const bool canResume = m_pool.tool().tool != AITool::gemini;
    AgentRun::Turn turn{.folder = m_folders.source,
                        .prompt = prompts::review(screen.name, pictures, screen.reference,
                                                  canResume ? std::nullopt : std::optional(drawing.reply)),
                        .resume = canResume ? drawing.session : std::nullopt,
                        .extraDirs = {m_folders.review()}};
    for (const SlotPicture& picture : pictures)
        turn.images.append(picture.path);

    try {
        const RunPool::Answer answer
            = co_await m_pool.run({.turn = turn, .isUrgent = true, .onToolCall = reporterFor(screen)});
        QJsonObject reply = replyObject(answer.reply).value_or(QJsonObject());
        if (hasCorrections(reply)) {
            advance(screen, working("Applying corrections"));
            // `makeScreen` took its layers and replaced components from the first drawing, and of
            // this one only the number of screens is used. Drawing them again would make assets
            // that no result mentions.
            reply.remove("made");
            reply.remove("components");
            const DrawOutcome outcome = co_await draw(screen, reply);
            co_return Activity{"checkmark.circle",
                               "Corrected " + text::counted(outcome.drawn.size(), "screen") + " to match the app"};
        }
        // A run that ended well without sending corrections counts as a match.
        if (answer.ok)
            co_return Activity{"checkmark.circle", "Matches the app"};
    } catch (const std::exception&) {
        // The screen stays as it was first drawn.
    }
    co_return Activity{warningSymbol, "Couldn’t check against the app"};
}

// Called from the tool's run and not from a coroutine of the maker, so it uses `report`, which
// does not throw. Calls that give no activity are passed over.
std::function<void(const AgentRun::ToolCall&)> ScreenMaker::reporterFor(const ScreenOrder& screen)
{
    return [this, screen](const AgentRun::ToolCall& call) {
        if (const auto activity = activityOf(call))
            report(screen, working(activity->text), activity);
    };
}

void ScreenMaker::report(const ScreenOrder& screen, std::optional<PageState> state, std::optional<Activity> activity)
{
    // Screens run side by side and share one log, so each line names its screen, as in "Recipe:
    // Rendering".
    if (activity)
        activity->text.prepend(screen.name + ": ");
    emit progressed({screen.id, state, activity});
}

void ScreenMaker::advance(const ScreenOrder& screen, std::optional<PageState> state, std::optional<Activity> activity)
{
    // The pointer must be taken before the signal goes out: afterwards `this` may be gone, and no
    // member could be asked.
    const QPointer alive(this);
    report(screen, state, activity);
    if (!alive)
        throw OwnerGone();
}
