/*
 * Owns the single generation job and connects it to the library and the editor. Opening the sheet
 * makes a job through `makeJob` and installs it with `replaceJob`; `startRender` and `startUpdate`
 * then prepare the set's pages and start it. Results come back through the job's `onResults`
 * callback into `store`, which passes them to the page classes. A flag in the settings, one for
 * each set, outlives the process and tells of a generation that did not finish.
 */
#include "State/Generation/GenerationModel.h"

#include "State/Editor/EditorModel.h"
#include "State/Generation/Pages/GeneratedPages.h"
#include "State/Generation/Pages/UpdatedPages.h"
#include "State/Library/AppModel.h"
#include "Support/Async.h"
#include "Support/Settings.h"

namespace {

QMap<QString, QString> profileOf(const AppSummary& app)
{
    QMap<QString, QString> profile{{"What it does", app.about.value_or("")},
                                   {"Who it is for", app.audience.value_or("")},
                                   {"Category", app.category.value_or("")}};
    // Only notes that say something are passed on, so the profile may be empty.
    profile.removeIf([](QMap<QString, QString>::iterator note) { return note->isEmpty(); });
    return profile;
}

QString unfinishedKey(const QString& set)
{
    return "generated.unfinished." + set;
}

bool hasEnded(JobPhase phase)
{
    return phase == JobPhase::finished || phase == JobPhase::stopped || phase == JobPhase::failed;
}

} // namespace

GenerationModel::GenerationModel(AppModel& app, EditorModel& editor, QObject* parent)
    : QObject(parent)
    , m_app(app)
    , m_editor(editor)
    , m_generated(std::make_unique<GeneratedPages>(app, editor))
    , m_updated(std::make_unique<UpdatedPages>(app, editor))
{
    // These signals cover what `canGenerate` and `canUpdate` read: the active app and set, the
    // pages and, below, the code folder.
    for (const auto changed : {&AppModel::activeAppChanged, &AppModel::activeSetChanged, &AppModel::pagesChanged})
        connect(&app, changed, this, &GenerationModel::availabilityChanged);
    connect(&app, &AppModel::codeFolderChanged, this, &GenerationModel::availabilityChanged);
    connect(&editor, &EditorModel::setLoaded, this, &GenerationModel::reportUnfinished);
}

GenerationModel::~GenerationModel() = default;

bool GenerationModel::canGenerate() const
{
    return !m_app.isShowingAppStore() && activeCodeFolder();
}

bool GenerationModel::canUpdate() const
{
    return canGenerate() && !uploadPages(m_app.pages()).isEmpty();
}

void GenerationModel::setShowingGenerate(bool isShowing)
{
    // The signal is sent on a real change only, so setting the same value again is harmless.
    if (std::exchange(m_isShowingGenerate, isShowing) != isShowing)
        emit isShowingGenerateChanged();
}

void GenerationModel::openGenerate()
{
    const std::optional<QString> folder = activeCodeFolder();
    if (!folder)
        return;
    // `wantsUpdate` marks the jobs that `openUpdate` made; they are not taken up here, whatever
    // their mode says. A job that has ended is replaced by a new one.
    const bool isUnderWay = hasJobForActiveSet() && m_generator->mode() == JobMode::generate
        && !m_generator->wantsUpdate && !hasEnded(m_generator->phase());
    if (!isUnderWay)
        replaceJob(makeJob(*folder));
    setShowingGenerate(true);
}

void GenerationModel::openUpdate()
{
    const std::optional<QString> folder = activeCodeFolder();
    if (!folder)
        return;
    // Stricter than in `openGenerate`: an update that is not rendering yet is replaced too.
    const bool isUnderWay
        = hasJobForActiveSet() && m_generator->mode() == JobMode::update && m_generator->phase() == JobPhase::rendering;
    if (!isUnderWay) {
        ScreenshotGenerator* job = makeJob(*folder);
        // Set before `replaceJob`, whose signal lets listeners read the new job.
        job->wantsUpdate = true;
        replaceJob(job);
    }
    setShowingGenerate(true);
}

void GenerationModel::closeJob()
{
    if (m_generator)
        replaceJob(nullptr);
}

QCoro::Task<> GenerationModel::startRender(DetectedTool tool)
{
    const QPointer job(m_generator);
    if (!job || job->chosenScreens().isEmpty())
        co_return;
    // Noted before the pages are touched, so that a stop or a quit during the preparation is
    // reported as well.
    noteUnfinished(*job);
    co_await m_generated->preparePages(job->setId(), job->chosenScreens());
    // While the pages were prepared the job may have been deleted or replaced. A replaced job
    // lives on until the event loop deletes it, so the pointer alone does not tell; the comparison
    // with `m_generator` does.
    if (job && job == m_generator)
        job->render(tool, localeCodes(m_app, job->setId()), m_generateProfile);
}

QCoro::Task<> GenerationModel::startUpdate(DetectedTool tool)
{
    const QPointer job(m_generator);
    if (!job)
        co_return;
    const QList<UpdatePage> pages = co_await m_updated->updatePages(job->setId());
    if (pages.isEmpty())
        throw Error("This set has no screens made from the code to update.");
    if (job && job == m_generator)
        job->update(tool, pages);
}

void GenerationModel::noteUnfinished(const ScreenshotGenerator& job)
{
    m_app.settings().setFlag(unfinishedKey(job.setId()), true);
    // Only `finished` takes the note away; a job that stopped or failed leaves it for
    // `reportUnfinished`.
    connect(&job, &ScreenshotGenerator::phaseChanged, this, [this, job = &job] {
        if (job->phase() == JobPhase::finished)
            m_app.settings().remove(unfinishedKey(job->setId()));
    });
}

void GenerationModel::reportUnfinished()
{
    const QString set = m_app.activeSet();
    // Only a job that makes pages notes itself unfinished: one that is still being set up leaves the last one's note.
    if (!m_app.settings().flag(unfinishedKey(set))
        || (hasJobForActiveSet() && m_generator->phase() == JobPhase::rendering))
        return;
    // Removed as it is shown, so that each interrupted generation is reported once.
    m_app.settings().remove(unfinishedKey(set));
    m_editor.setStatus(
        {"The last generation of this set was stopped before it finished. Some pages may be empty or half made.",
         true});
}

std::optional<QString> GenerationModel::activeCodeFolder() const
{
    return m_app.activeApp() ? m_app.codeFolder(*m_app.activeApp()) : std::nullopt;
}

bool GenerationModel::hasJobForActiveSet() const
{
    return m_generator && m_generator->setId() == m_app.activeSet();
}

ScreenshotGenerator* GenerationModel::makeJob(const QString& folder)
{
    const std::optional<AppSummary> app = m_app.activeAppSummary();
    if (app)
        m_generateProfile = profileOf(*app);

    auto* job = new ScreenshotGenerator(m_app.client(), app ? app->name : "the app", m_app.activeSet(), folder, this);
    connect(job, &ScreenshotGenerator::screenRendered, &m_app, &AppModel::bumpRenderVersion);
    // The job keeps this callback and waits on the task it returns for its results to be stored.
    job->onResults = [this, job](ScreenResults results) { return store(*job, std::move(results)); };
    // Storing its results would bring a deleted set back.
    if (m_app.activeSetSummary()) {
        // With `job` as the context, the connection ends when the job is deleted. Until then a job
        // that was already replaced does nothing here, because it no longer equals `m_generator`.
        connect(&m_app, &AppModel::configChanged, job, [this, job] {
            if (job == m_generator && !m_app.config()->findSet(job->setId()))
                closeJob();
        });
    }
    return job;
}

void GenerationModel::replaceJob(ScreenshotGenerator* job)
{
    // The member already holds the new job when the old one is stopped, so code that runs during
    // `stop` sees that the old one is no longer current. Null is allowed and leaves no job.
    if (ScreenshotGenerator* previous = std::exchange(m_generator, job)) {
        previous->stop();
        previous->deleteLater();
    }
    emit generatorChanged();
}

QCoro::Task<> GenerationModel::store(const ScreenshotGenerator& job, ScreenResults results)
{
    if (job.mode() == JobMode::update)
        return m_updated->applyUpdated(results, job.setId());

    GeneratedPages::Look look{.direction = job.direction()};
    if (job.design())
        look.font = job.design()->font;
    // The order lists all chosen screens, not just those with results: if a, b and c were chosen
    // and only c has a result, c is still laid out as the third page.
    for (const FoundScreen& screen : job.chosenScreens())
        look.order.append(screen.id);
    return m_generated->saveGenerated(results, job.setId(), look);
}
