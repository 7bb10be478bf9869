/*
 * Drives the wizard from step to step: `advance` leaves the first step by way of the store lookup,
 * finishes on the last and otherwise moves on by one. A listing in `m_found` takes precedence over
 * the typed name and supplies the icon. `finish` hands a copy of the collected fields to
 * `addToLibrary`.
 */
#include "Views/Sheets/AddApp/AddAppState.h"

#include "Net/APIClient.h"
#include "State/Generation/Agent/AIToolFinder.h"
#include "State/Generation/GenerationModel.h"
#include "Support/Async.h"
#include "Support/Json.h"
#include "Support/Settings.h"
#include "Support/Text.h"

void AddAppState::start()
{
    // The setting is a step's number: 2 opens `Code`. A missing value, 0 or one above 4 leaves the
    // wizard at `App`.
    const double first = services().settings.number("debug.addAppStep").value_or(0);
    if (first > 0 && first <= int(Ready))
        m_step = Step(int(first));
    // Begun now, so that the answer is there when the code step shows.
    lookForTool();
}

bool AddAppState::canContinue() const
{
    switch (m_step) {
    case App:
        // A link alone is enough here, because `leaveAppStep` looks it up and stays on the step if
        // that yields neither a listing nor a name.
        return !text::isBlank(m_name) || m_found || hasLink();
    case Platforms:
        return !m_profile.platforms.empty();
    default:
        return true;
    }
}

std::optional<QString> AddAppState::listed(const QString& key) const
{
    return m_found ? json::string(m_found->info.value(key)) : std::nullopt;
}

QUrl AddAppState::heroIcon() const
{
    const QUrl icon(listed("icon").value_or(""));
    return (m_step == App || m_step == Ready) && icon.isValid() ? icon : QUrl();
}

QString AddAppState::displayName() const
{
    return listed("name").value_or(text::trimSpaces(m_name));
}

void AddAppState::advance()
{
    if (isWorking() || !canContinue())
        return;
    if (m_step == App)
        leaveAppStep();
    else if (m_step == Ready)
        finish();
    else
        moveTo(Step(m_step + 1));
}

void AddAppState::back()
{
    if (m_step != App)
        moveTo(Step(m_step - 1));
}

void AddAppState::moveTo(Step step)
{
    setError({});
    change(m_step, step);
    if (step == Code)
        lookForTool();
}

QCoro::Task<bool> AddAppState::lookUp()
{
    if (!hasLink())
        co_return false;
    // Copied, since the field can change during the wait and `m_lookedUpLink` must hold the link
    // that was sent.
    const QString link = m_link;
    const int lookup = ++m_lookups;
    setWorking(true);
    const auto found = co_await whileAlive(this, attempt(services().client.lookupApp(text::trimSpaces(link))));
    // The overtaken lookup leaves the working state alone, as the later one is still using it.
    if (lookup != m_lookups)
        co_return false;

    m_found = found;
    // A failure forgets the link, so the next `advance` asks the store again.
    m_lookedUpLink = found ? link : QString();
    if (text::isBlank(m_name))
        m_name = listed("name").value_or(m_name);
    setError(found ? "" : "Couldn’t find that app on the App Store — you can still add it by name.");
    setWorking(false);
    emit changed();
    co_return true;
}

QCoro::Task<> AddAppState::leaveAppStep()
{
    // An answered link is not sent twice. After a failed lookup a typed name still lets the wizard
    // go on.
    if (hasLink() && m_link != m_lookedUpLink) {
        const bool isAnswered = co_await lookUp();
        if (!isAnswered || (!m_found && text::isBlank(m_name)))
            co_return;
    }
    // Platforms picked earlier, before going back, are kept.
    if (m_found && m_profile.platforms.empty())
        m_profile.platforms = {DeviceOS::ios};
    moveTo(Platforms);
}

QCoro::Task<> AddAppState::lookForTool()
{
    const auto tool = co_await whileAlive(this, services().tools.preferred());
    change(m_hasTool, tool.has_value());
}

void AddAppState::finish()
{
    const NewApp draft{.listing = m_found, .name = displayName(), .profile = m_profile, .codeFolder = m_codeFolder};
    // `m_storedId` is shared with the task and outlives a failed attempt, so that a retry updates
    // the unlisted app already stored instead of adding a second.
    submit(addToLibrary(app(), draft, m_storedId), [&generation = services().generation, draft] {
        if (!draft.codeFolder)
            return;
        generation.setGenerateProfile(draft.profile.notes());
        generation.openGenerate();
    });
}
