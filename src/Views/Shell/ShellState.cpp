/*
 * Turns the state of the library, the settings and the generation into the texts and flags around
 * the main window, and passes the user's choices back to them. Hardly anything is kept here:
 * start() subscribes to the models' signals and then begins to connect, and the getters compute
 * their answers from the models when asked. Generators come and go, so followJob() subscribes to
 * the current one whenever it changes.
 */
#include "Views/Shell/ShellState.h"

#include "State/Generation/GenerationModel.h"
#include "State/Library/AppModel.h"
#include "Support/Async.h"
#include "Support/Settings.h"

namespace {

const QString inspectorKey = QStringLiteral("inspector.shown");

QString activePageLabel(const AppModel& app)
{
    const auto page = std::ranges::find(app.pages(), app.activePage(), &SetPage::id);
    return page == app.pages().end() ? "—" : page->label;
}

QString activeLanguageName(const AppModel& app)
{
    // The set's own languages too: most store languages are not among the configuration's.
    const QList<LocaleRef> known = app.config() ? app.config()->locales + app.activeSetLocales() : QList<LocaleRef>();
    const auto locale = std::ranges::find(known, app.activeLocale(), &LocaleRef::code);
    // A code that no known locale has, or any code before the configuration arrives, is shown as
    // it is.
    return locale == known.end() ? app.activeLocale() : locale->flag + ' ' + locale->nativeName;
}

} // namespace

void ShellState::start()
{
    follow(app(), &AppModel::connectionChanged, &AppModel::configChanged, &AppModel::pagesChanged,
           &AppModel::workspaceChanged, &AppModel::osChanged, &AppModel::themeChanged, &AppModel::activeSetChanged,
           &AppModel::activePageChanged, &AppModel::activeLocaleChanged);
    follow(services().settings, &Settings::changed);
    follow(services().generation, &GenerationModel::isShowingGenerateChanged);
    connect(&services().generation, &GenerationModel::generatorChanged, this, &ShellState::followJob);
    // Whether the sheet shows depends on both the request and the generator, so either signal may
    // change it.
    for (const auto signal : {&GenerationModel::isShowingGenerateChanged, &GenerationModel::generatorChanged})
        connect(&services().generation, signal, this, &ShellState::sheetChanged);
    // Comes after the subscriptions, so that no change of the connection during the first attempt
    // is missed.
    openLibrary();
}

void ShellState::followJob()
{
    if (const ScreenshotGenerator* job = services().generation.generator())
        follow(*job, &ScreenshotGenerator::phaseChanged);
    // A generator that appears or goes away can change showsGenerationPanel() without a change of
    // phase.
    emit changed();
}

QCoro::Task<> ShellState::openLibrary()
{
    co_await whileAlive(this, app().reconnect());
    if (services().settings.flag("debug.generate"))
        services().generation.openGenerate();
}

void ShellState::reconnect()
{
    app().reconnect();
}

QString ShellState::title() const
{
    // Without a set the selection still holds an id, which names nothing that the user has made.
    const bool lacksSet = app().config() && !app().activeSetSummary() && !app().isShowingAppStore();
    return lacksSet ? "Drovik" : app().activeSetName();
}

QString ShellState::subtitle() const
{
    if (app().isShowingAppStore())
        return "Live listing";
    const QStringList parts = app().workspace() == Workspace::gallery
        ? QStringList{displayName(app().os()), displayName(app().theme())}
        : QStringList{activePageLabel(app()), activeLanguageName(app()), displayName(app().os())};
    return parts.join(" · ");
}

bool ShellState::isConnecting() const
{
    return app().connection().phase == ConnectionState::Phase::connecting;
}

bool ShellState::isOnline() const
{
    return app().connection().isOnline();
}

bool ShellState::isWaitingForEarlier() const
{
    return app().connection().phase == ConnectionState::Phase::waiting;
}

void ShellState::endEarlier()
{
    app().endEarlier();
}

QString ShellState::offlineMessage() const
{
    return app().connection().message;
}

QString ShellState::workspace() const
{
    return rawValue(app().workspace());
}

void ShellState::setWorkspace(const QString& workspace)
{
    // Any text but the editor's raw value selects the gallery, whereas setOs() and setTheme() keep
    // the current value when they don't know the text.
    app().setWorkspace(workspace == rawValue(Workspace::editor) ? Workspace::editor : Workspace::gallery);
}

QString ShellState::os() const
{
    return rawValue(app().os());
}

void ShellState::setOs(const QString& os)
{
    app().setOs(deviceOS(os).value_or(app().os()));
}

QString ShellState::theme() const
{
    return rawValue(app().theme());
}

void ShellState::setTheme(const QString& theme)
{
    app().setTheme(themeName(theme).value_or(app().theme()));
}

bool ShellState::showsInspector() const
{
    // The inspector shows until the user has chosen otherwise: true is the answer for a flag not
    // yet stored.
    return services().settings.flag(inspectorKey, true);
}

void ShellState::setShowsInspector(bool shows)
{
    services().settings.setFlag(inspectorKey, shows);
}

bool ShellState::showsGenerateSheet() const
{
    // A request alone isn't enough: the sheet stays hidden until there is a generator to show.
    return services().generation.isShowingGenerate() && services().generation.generator();
}

void ShellState::setShowsGenerateSheet(bool shows)
{
    services().generation.setShowingGenerate(shows);
}

bool ShellState::showsGenerationPanel() const
{
    const ScreenshotGenerator* job = services().generation.generator();
    // Panel and sheet exclude each other: closing the sheet while a job is rendering brings up the
    // panel, and opening it again hides the panel.
    if (!job || showsGenerateSheet())
        return false;
    const JobPhase phase = job->phase();
    return phase == JobPhase::discovering || phase == JobPhase::rendering || phase == JobPhase::finished;
}
