/*
 * Mirrors the app's selection for the gallery and runs the shared gallery model while that
 * workspace is in front. Changes of selection and edits lead to `restart`, which stops the model,
 * publishes a snapshot without a version through `showSelection`, waits for saves to be flushed,
 * then starts the model and sets a version so that pictures may be asked for. These coroutines can
 * overlap: each `restart` takes a new token, and older ones give up once they see it. Title
 * measuring runs beside it under the same token.
 */
#include "Views/Gallery/GalleryState.h"

#include "State/Editor/EditorModel.h"
#include "State/Library/AppModel.h"
#include "State/Library/GalleryModel.h"
#include "Support/Async.h"
#include "Support/Change.h"
#include "Support/Text.h"
#include "Views/Common/LanguageLists.h"

GalleryState::~GalleryState()
{
    // Null if `start` never ran or the model went first. `services()` may not be used in a
    // destructor, hence the stored pointer.
    if (m_model)
        m_model->stop();
}

void GalleryState::start()
{
    m_model = &services().gallery;
    for (const auto signal : {&AppModel::workspaceChanged, &AppModel::activeSetChanged, &AppModel::osChanged,
                              &AppModel::themeChanged, &AppModel::renderVersionChanged, &AppModel::configChanged})
        connect(&app(), signal, this, [this] { restart(); });
    // Edits also come while the gallery is in front: from Undo, or from a chat that is still at work.
    connect(&app(), &AppModel::pagesChanged, this, &GalleryState::noteEdit);
    connect(&editor(), &EditorModel::stylesChanged, this, &GalleryState::noteEdit);
    connect(&editor(), &EditorModel::textsChanged, this, &GalleryState::noteEdit);

    follow(*m_model, &GalleryModel::errorMessageChanged, &GalleryModel::cutTitlesToConfirmChanged);
    connect(m_model, &GalleryModel::exported, this, &GalleryState::exported);
    connect(m_model, &GalleryModel::pendingCountChanged, this, &GalleryState::followProgress);
    // Regenerating ends by starting the model, even if the user has gone to the editor meanwhile.
    connect(m_model, &GalleryModel::regeneratingChanged, this, [this] {
        if (!isInFront())
            m_model->stop();
    });
    restart();
}

bool GalleryState::isInFront() const
{
    return app().workspace() == Workspace::gallery;
}

void GalleryState::noteEdit()
{
    // Counted even behind the editor, where `restart` soon returns, so that the next version
    // differs from the one before the edit.
    ++m_edits;
    restart();
}

QCoro::Task<> GalleryState::restart()
{
    // Three signals in a row take, say, tokens 4, 5 and 6; after the waits only the pass with 6
    // still matches `m_restarts` and goes on.
    const int token = ++m_restarts;
    m_model->stop();
    if (!isInFront())
        co_return;
    showSelection();
    if (m_kind != Kind::Pages)
        co_return;

    // One operation often sends several of the signals that lead here, and an edit schedules its save after its signal.
    co_await whileAlive(this, delay(std::chrono::milliseconds(0)));
    // Saves must have reached the library before a version is set, or pictures from before the
    // edit would be kept under the new address.
    co_await whileAlive(this, editor().flushSaves());
    if (token != m_restarts)
        co_return;

    m_model->start();
    m_model->loadOrder();
    if (const std::optional<QString> report = app().takeImportReport(app().activeSet()))
        emit imported(*report);
    // A change in either part makes the address new: render version 7 with 3 edits gives "7.3",
    // and one more edit "7.4". This second `contentChanged` is the one that lets rows and lightbox
    // ask for pictures.
    m_content.version = QString::number(app().renderVersion()) + u'.' + QString::number(m_edits);
    emit contentChanged();
    measureTitles(token);

    const std::optional<DeviceOS> platform = co_await whileAlive(this, app().platformWithScreensElsewhere());
    if (token == m_restarts)
        change(m_platformWithScreens, platform);
}

void GalleryState::showSelection()
{
    // `version` is left out and so becomes empty, which holds back picture requests until
    // `restart` sets it. All of `m_content` is replaced before the signals below, so their
    // receivers read the new state.
    const GalleryContent before = std::exchange(m_content,
                                                {.set = app().activeSet(),
                                                 .os = app().os(),
                                                 .theme = app().theme(),
                                                 .locales = app().activeSetLocales(),
                                                 .pages = app().pages()});
    m_kind = currentKind();
    // The hint belongs to one set on one platform; kept longer, it could point to a platform on
    // account of another set.
    if (before.set != m_content.set || before.os != m_content.os || m_kind != Kind::Pages)
        m_platformWithScreens.reset();

    if (before.set != m_content.set)
        emit setChanged();
    // `subjectChanged` has to come before `contentChanged`, so that rows drop the old subject's
    // thumbnails before they look at the new content.
    if (before.set != m_content.set || before.os != m_content.os || before.theme != m_content.theme) {
        m_cutTitles.clear();
        emit cutTitlesChanged();
        emit subjectChanged();
    }
    if (before.locales != m_content.locales)
        emit languagesChanged();
    if (before.pages != m_content.pages)
        emit pagesChanged();
    emit contentChanged();
    emit changed();
}

GalleryState::Kind GalleryState::currentKind() const
{
    if (app().isShowingAppStore())
        return Kind::Listing;
    if (!app().activeSetSummary())
        return app().apps().isEmpty() ? Kind::NewLibrary : Kind::NoSets;
    // While the set's pages load, its grid stays empty rather than telling that it has none.
    return app().pages().isEmpty() && app().arePagesLoaded() ? Kind::NoPages : Kind::Pages;
}

QVariantList GalleryState::languages() const
{
    // Before `::` the compiler looks only for namespaces and types, so this method's own name does
    // not hide the namespace.
    return languages::rows(m_content.locales);
}

QVariantList GalleryState::pages() const
{
    QVariantList cells;
    for (const SetPage& page : m_content.pages)
        cells.append(QVariantMap{{"id", page.id}, {"label", page.label}});
    return cells;
}

double GalleryState::aspectRatio() const
{
    const QSizeF canvas = compositeSize(m_content.os);
    return canvas.width() / canvas.height();
}

bool GalleryState::isRendering() const
{
    return m_kind == Kind::Pages && services().gallery.pendingCount() > 0;
}

void GalleryState::followProgress()
{
    // The last count stays, so that the pill does not say 0 while it leaves.
    if (const int count = m_model->pendingCount(); count > 0)
        m_progress = "Rendering " + text::counted(count, "page") + "…";
    emit changed();
}

QString GalleryState::errorMessage() const
{
    return services().gallery.errorMessage().value_or(QString());
}

void GalleryState::dismissError()
{
    m_model->setErrorMessage(std::nullopt);
}

QString GalleryState::platformWithScreens() const
{
    return m_platformWithScreens ? displayName(*m_platformWithScreens) : QString();
}

void GalleryState::showPlatformWithScreens()
{
    if (m_platformWithScreens)
        app().setOs(*m_platformWithScreens);
}

QCoro::Task<> GalleryState::measureTitles(int token)
{
    // A copy, because `restart` can replace `m_content` during the wait.
    const GalleryContent content = m_content;
    // A newer start measures again; this one stops between its requests, also when the gallery is gone.
    const auto isCurrent = [self = QPointer(this), token] { return self && token == self->m_restarts; };
    const QList<CutTitle> cuts
        = co_await whileAlive(this,
                              findCutTitles(app().client(), content.set, content.pages, codesOf(content.locales),
                                            content.os, content.theme, isCurrent));
    if (!isCurrent())
        co_return;
    QHash<std::pair<QString, QString>, QString> byPage;
    for (const CutTitle& cut : cuts)
        byPage.insert({cut.locale, cut.page}, cut.notice);
    // The global `change` returns whether anything differed and leaves the signal to us; the
    // member of the same name would emit `changed` instead.
    if (::change(m_cutTitles, byPage))
        emit cutTitlesChanged();
}

QString GalleryState::cutTitle(const QString& locale, const QString& page) const
{
    return m_cutTitles.value({locale, page});
}

QString GalleryState::exportQuestionTitle() const
{
    return services().gallery.cutTitlesToConfirm().size() == 1 ? "A title isn’t shown whole"
                                                               : "Some titles aren’t shown whole";
}

QString GalleryState::exportQuestion() const
{
    const QList<CutTitle>& cuts = services().gallery.cutTitlesToConfirm();
    if (cuts.isEmpty())
        return {};
    // One line for each page, naming its languages, under what the page does to them.
    const auto section = [&](const QString& one, const QString& several, const auto& isMeant, const auto& nameOf) {
        // `pages` and `languages` run in parallel. Cuts (A, de), (A, fr), (B, de) give [A, B] and
        // [[de, fr], [de]]. Only the last page is compared, so the cuts of one page must follow
        // each other, or it gets a second line.
        QStringList pages;
        QList<QStringList> languages;
        for (const CutTitle& cut : cuts) {
            if (!isMeant(cut))
                continue;
            if (pages.isEmpty() || pages.last() != cut.page) {
                pages.append(cut.page);
                languages.append(QStringList());
            }
            languages.last().append(nameOf(cut));
        }
        if (pages.isEmpty())
            return QStringList();
        // Singular or plural follows the number of pages here, not of cuts: one page cut in two
        // languages still reads “This page”.
        QStringList lines{pages.size() == 1 ? one : several};
        for (qsizetype index = 0; index < pages.size(); ++index)
            lines.append("• " + m_content.labelOf(pages[index]) + ": " + languages[index].join(", "));
        return lines;
    };
    const auto language = [&](const CutTitle& cut) {
        const auto locale = std::ranges::find(m_content.locales, cut.locale, &LocaleRef::code);
        return locale == m_content.locales.end() ? cut.locale : locale->nativeName;
    };
    // A cut that meets both conditions is listed in both sections, and a section without cuts adds
    // no line, not even its heading. `brokenWord` is dereferenced only after its filter has found
    // a value.
    const QStringList lines
        = section(
              "This page ends its title in “…”:", "These pages end their title in “…”:",
              [](const CutTitle& cut) { return cut.isCut; }, language)
        + section(
              "This page breaks a word of its title in the middle:",
              "These pages break a word of their title in the middle:",
              [](const CutTitle& cut) { return cut.brokenWord.has_value(); },
              [&](const CutTitle& cut) { return language(cut) + " (" + text::quoted(*cut.brokenWord) + ")"; })
        + QStringList(cuts.size() == 1 ? "Shorten that title or lower its Size to show it whole."
                                       : "Shorten those titles or lower their Size to show them whole.");
    return lines.join('\n');
}

void GalleryState::answerExport(bool exportAnyway)
{
    m_model->answerCutTitles(exportAnyway);
}

// Takes the list by value, since the coroutine goes on when the caller's list may be gone.
QCoro::Task<> GalleryState::runImport(QList<QUrl> urls)
{
    // A count rather than a flag, since imports can overlap: 0, 1, 2, 1, 0 keeps `isImporting`
    // true until the last one ends.
    change(m_imports, m_imports + 1);
    const QString message = co_await whileAlive(this, app().importScreens(urls));
    change(m_imports, m_imports - 1);
    if (!message.isEmpty())
        emit imported(message);
}
