/*
 * Drives a job through its phases and keeps everything that views show in one `JobState`.
 * Discovery fills in the screens, design and support; `render` and `update` both turn their
 * screens into orders and meet in `makeScreens`, which stores the results and finishes the job.
 * Methods first change the state and then call `notify`, which compares it with the last announced
 * copy and emits the signals. Work in progress hangs on the two owned objects, the discovery pool
 * and the screen maker, and `endWork` drops both.
 */
#include "State/Generation/ScreenshotGenerator.h"

#include "State/Generation/Activity.h"
#include "State/Generation/CopyRules.h"
#include "State/Generation/Prompts.h"
#include "State/Generation/ScreenMaker.h"
#include "Support/Async.h"
#include "Support/Text.h"

namespace {

constexpr qsizetype mostSteps = 200;

// Keeps the values whose flag is set, in the order given: light true and dark false give a list
// with light alone.
template <typename T>
QList<T> those(std::initializer_list<std::pair<T, bool>> candidates)
{
    QList<T> present;
    for (const auto& [value, isPresent] : candidates) {
        if (isPresent)
            present.append(value);
    }
    return present;
}

} // namespace

ScreenshotGenerator::ScreenshotGenerator(APIClient& client, QString appName, QString setId, QString folder,
                                         QObject* parent)
    : QObject(parent)
    , m_client(client)
    , m_appName(std::move(appName))
    , m_folders{.source = std::move(folder), .setId = std::move(setId)}
{
}

// Defined here because the header only declares `RunPool` and `ScreenMaker`, and a `unique_ptr`
// needs the complete type to delete its object.
ScreenshotGenerator::~ScreenshotGenerator() = default;

bool ScreenshotGenerator::allDone() const
{
    // Without the last test, a finished job that holds no page states would pass as a success.
    return phase() == Phase::finished && !failure() && failedScreens() == 0 && !pageStates().isEmpty();
}

QList<FoundScreen> ScreenshotGenerator::chosenScreens() const
{
    QList<FoundScreen> chosen = screens();
    chosen.removeIf([this](const FoundScreen& screen) { return !selected().contains(screen.id); });
    return chosen;
}

void ScreenshotGenerator::discover(const DetectedTool& tool)
{
    // An unusable tool changes nothing; work that is under way goes on.
    if (!tool.isUsable())
        return;
    begin(Phase::discovering, "sparkles", "Reading " + QDir(folder()).dirName() + " with " + label(tool.tool) + "…");
    m_discovery = std::make_unique<RunPool>(tool);
    // Runs up to its first wait and then returns here, while the coroutine goes on by itself. The
    // new phase and first step are announced by the `notify` below.
    runDiscovery();
    notify();
}

QCoro::Task<> ScreenshotGenerator::runDiscovery()
{
    const auto log = [this](const AgentRun::ToolCall& call) {
        if (const auto activity = activityOf(call)) {
            add(activity->symbol, activity->text);
            notify();
        }
    };
    try {
        const RunPool::Answer answer = co_await m_discovery->run(
            {.turn = {.folder = folder(), .prompt = prompts::discovery(m_appName)}, .onToolCall = log});
        adoptDiscovery(answer.ok, answer.reply);
    } catch (const Error& error) {
        m_state.phase = Phase::failed;
        m_state.failure = "Couldn’t start " + QFileInfo(*m_discovery->tool().path).fileName() + ": " + describe(error);
    }
    notify();
}

void ScreenshotGenerator::adoptDiscovery(bool ok, const QString& reply)
{
    // Design, support and direction are taken over even if the job then fails for lack of screens.
    m_state.design = discovery::parseDesign(reply, m_folders);
    m_state.support = discovery::parseSupport(reply);
    m_state.direction = suggestedDirection(m_state.design);

    const QList<FoundScreen> found = discovery::parseScreens(reply);
    // Choosing needs both a run that ended well and at least one screen. Otherwise the job fails,
    // and a reply without screens is quoted from its start, as it often explains why.
    if (ok && !found.isEmpty()) {
        m_state.screens = found;
        m_state.selected = discovery::firstChoice(found);
        m_state.phase = Phase::choosing;
        return;
    }
    m_state.phase = Phase::failed;
    m_state.failure = found.isEmpty() && !reply.isEmpty()
        ? "The AI didn’t return a screen list: " + text::prefix(reply, 200)
        : QString("Couldn’t find the app’s screens in this folder.");
}

void ScreenshotGenerator::render(const DetectedTool& tool, const QStringList& locales,
                                 const QMap<QString, QString>& profile)
{
    const QList<FoundScreen> chosen = chosenScreens();
    if (chosen.isEmpty())
        return;

    // If discovery gave no support, the defaults of `AppSupport` decide the platforms and
    // appearances.
    const AppSupport has = support().value_or(AppSupport());
    // Kept in a member because `makeScreens` hands it to the maker. `update` does not set it, so
    // it works with light alone, or with what an earlier `render` left.
    m_appearances = those<ThemeName>({{ThemeName::light, has.light}, {ThemeName::dark, has.dark}});
    m_state.notices = has.notices();
    m_state.mode = Mode::generate;

    const SetBrief brief{.appName = m_appName,
                         .platforms = those<DeviceOS>({{DeviceOS::ios, has.ios}, {DeviceOS::android, has.android}}),
                         .appearances = m_appearances,
                         .locales = locales,
                         .profile = profile,
                         .design = design(),
                         .direction = direction(),
                         .rating = rating(),
                         .review = review()};
    QList<ScreenOrder> orders;
    for (const FoundScreen& screen : chosen) {
        // The number of orders so far is the index of this screen: of three screens, the first
        // asks for the role of 0 of 3 and the last for 2 of 3.
        const QString role = CopyRules::role(static_cast<int>(orders.size()), static_cast<int>(chosen.size()));
        orders.append({.id = screen.id, .name = screen.name, .prompt = prompts::screen(brief, screen, role)});
    }

    // `begin` does not notify, so views learn of the notices, the mode and the new phase together,
    // from `makeScreens`.
    begin(Phase::rendering, "sparkles",
          QString("Making %1, %2 at a time").arg(text::counted(orders.size(), "screen")).arg(RunPool::limit));
    makeScreens(tool, orders);
}

void ScreenshotGenerator::update(const DetectedTool& tool, const QList<UpdatePage>& pages)
{
    if (pages.isEmpty())
        return;

    m_state.mode = Mode::update;
    // The pages take the place of the found screens and all count as selected, so views can list
    // them just as they do after a discovery.
    m_state.screens.clear();
    m_state.selected.clear();
    QList<ScreenOrder> orders;
    for (const UpdatePage& page : pages) {
        m_state.screens.append({.id = page.id, .name = page.name, .file = page.file.value_or(""), .recommended = true});
        m_state.selected.insert(page.id);
        orders.append({.id = page.id,
                       .name = page.name,
                       .prompt = prompts::update(m_appName, setId(), page),
                       .isUpdate = true,
                       .reference = page.reference});
    }

    begin(Phase::rendering, "arrow.triangle.2.circlepath",
          "Updating " + text::counted(pages.size(), "screen") + " from the code");
    makeScreens(tool, orders);
}

// Shared end of `render` and `update`. Tool and orders are copies, since the callers' variables
// are gone by the time the coroutine resumes.
QCoro::Task<> ScreenshotGenerator::makeScreens(DetectedTool tool, QList<ScreenOrder> orders)
{
    // Every page gets a blank state up front, so it is listed before its screen reports anything,
    // and pages of an earlier run disappear.
    m_state.pageStates.clear();
    for (const ScreenOrder& order : orders)
        m_state.pageStates.insert(order.id, {});

    m_maker = std::make_unique<ScreenMaker>(m_client, tool, m_folders, m_appearances);
    // Tells after each signal or wait whether this run is still the current one: replacing or
    // dropping `m_maker`, as `endWork` does, clears it. It is a local, so it can be asked even if
    // the job itself is gone.
    const QPointer maker(m_maker.get());
    // Queued, so listeners run from the event loop and not in the middle of the maker's `draw`,
    // which goes on after this signal without checking that it still exists.
    connect(maker, &ScreenMaker::screenRendered, this, &ScreenshotGenerator::screenRendered, Qt::QueuedConnection);
    // Direct, unlike the one above: the maker checks after each report from a coroutine whether it
    // still exists. A report may carry a state, a log line or both, and what it lacks stays as it
    // was.
    connect(maker, &ScreenMaker::progressed, this, [this](const ScreenMaker::Progress& progress) {
        if (progress.state)
            m_state.pageStates.insert(progress.id, *progress.state);
        if (progress.activity)
            add(progress.activity->symbol, progress.activity->text);
        notify();
    });
    notify();
    // A listener may have stopped or destroyed the job during `notify`, so only locals are looked
    // at here.
    if (!maker || !tool.isUsable())
        co_return;

    const ScreenResults results = co_await maker->make(orders);
    std::optional<QString> storeFailure;
    try {
        if (onResults)
            co_await whileAlive(maker, onResults(results));
    } catch (const std::exception& error) {
        // A failure to store is carried on as text: the job still reaches the finished phase, with
        // the reason in `failure`.
        storeFailure = describe(error);
    }
    finish(storeFailure);
}

void ScreenshotGenerator::finish(const std::optional<QString>& storeFailure)
{
    m_state.phase = Phase::finished;
    m_state.failure = storeFailure;
    // A storing failure takes precedence over failed screens in the log. Otherwise, five screens
    // with one failure give "4 made, 1 couldn’t be made".
    if (storeFailure)
        add(warningSymbol, *storeFailure);
    else if (failedScreens() > 0)
        add(warningSymbol, QString("%1 made, %2 couldn’t be made").arg(renderedScreens()).arg(failedScreens()));
    else
        add("checkmark.circle.fill", QString("All %1 screens made").arg(renderedScreens()));
    notify();
}

void ScreenshotGenerator::stop()
{
    // Outside these two phases nothing is running, and a finished or failed job must keep its
    // outcome.
    if (phase() != Phase::discovering && phase() != Phase::rendering)
        return;
    // The work has to end first, so that no late report writes into the page states that are
    // cleaned up below.
    endWork();
    m_state.phase = Phase::stopped;
    for (PageState& page : m_state.pageStates) {
        // Screens that were done keep their mark; waiting, working and failed ones go back to
        // blank.
        if (page.kind != PageState::Kind::done)
            page = {};
    }
    add("stop.circle", "Stopped");
    notify();
}

void ScreenshotGenerator::seedForPreview()
{
    m_state.screens = {
        {"plan", "This Week", "The week’s dinners with the cost.", "PlanView.swift", true},
        {"recipe", "Recipe", "A recipe with its ingredient stickers.", "RecipeDetailView.swift", true},
        {"list", "Shopping List", "Everything to buy, by aisle.", "GroceryView.swift", true},
    };
    m_state.selected = discovery::firstChoice(screens());
    m_state.design
        = AppDesign{.summary = "Clean black-on-white with the app’s savings green and a few ingredient stickers.",
                    .mood = "minimal",
                    .background = "solid",
                    .colors = {"#FFFFFF", "#F2F2F7", "#111111"},
                    .titleColor = "#111111",
                    .accentColor = "#1B7F3B",
                    .font = "openrunde",
                    .suggestsStickers = true};
    m_state.direction = suggestedDirection(design());
    // The phase in which a successful discovery ends; no tool or coroutine is started.
    m_state.phase = Phase::choosing;
    notify();
}

// Destroying the two objects is what cancels their runs. Either may already be null, so this can
// be called at any time.
void ScreenshotGenerator::endWork()
{
    m_discovery.reset();
    m_maker.reset();
}

// Common start of every kind of work. The old work ends before the state is reset, and the log
// starts afresh with one line. The caller has to notify once its own changes are complete.
void ScreenshotGenerator::begin(Phase phase, const QString& symbol, const QString& firstStep)
{
    endWork();
    m_state.phase = phase;
    m_state.failure.reset();
    m_state.steps.clear();
    add(symbol, firstStep);
}

void ScreenshotGenerator::add(const QString& symbol, const QString& text)
{
    m_state.steps.append({QUuid::createUuid(), symbol, text});
    // One line is added at a time, so removing one is enough: the 201st pushes out the first.
    if (m_state.steps.size() > mostSteps)
        m_state.steps.removeFirst();
}

int ScreenshotGenerator::count(PageState::Kind kind) const
{
    // Counted anew from the page states on each call, so there is no separate total to keep in
    // step with them.
    return static_cast<int>(std::ranges::count(pageStates(), kind, &PageState::kind));
}

void ScreenshotGenerator::notify()
{
    // The announced copy is updated before any signal goes out. A listener that changes the job
    // causes a nested `notify`, which then compares with this state and does not announce the same
    // changes again. The two local copies keep the comparison below steady meanwhile.
    const JobState before = std::exchange(m_notified, m_state);
    const JobState now = m_state;
    const auto emitIfChanged = [&](void (ScreenshotGenerator::*changed)(), auto... fields) {
        // One signal stands for a group of fields and is emitted once, however many of them
        // differ.
        if (((before.*fields != now.*fields) || ...))
            emit(this->*changed)();
    };
    emitIfChanged(&ScreenshotGenerator::findingsChanged, &JobState::screens, &JobState::design, &JobState::support);
    emitIfChanged(&ScreenshotGenerator::selectedChanged, &JobState::selected);
    emitIfChanged(&ScreenshotGenerator::directionChanged, &JobState::direction);
    emitIfChanged(&ScreenshotGenerator::ratingChanged, &JobState::rating);
    emitIfChanged(&ScreenshotGenerator::reviewChanged, &JobState::review);
    emitIfChanged(&ScreenshotGenerator::noticesChanged, &JobState::notices);
    emitIfChanged(&ScreenshotGenerator::pageStatesChanged, &JobState::pageStates);
    emitIfChanged(&ScreenshotGenerator::stepsChanged, &JobState::steps);
    // Comes last, so views that react to a new phase have already heard of the screens, pages and
    // steps that belong to it.
    emitIfChanged(&ScreenshotGenerator::phaseChanged, &JobState::phase, &JobState::failure, &JobState::mode);
}
