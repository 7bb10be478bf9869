/*
 * Follows the rendering of the active set for the chosen platform and appearance, and carries out
 * exports. `start` takes a snapshot of the selection under a new token and launches two
 * coroutines: one polls until no render is pending, the other later requests the neighbouring
 * variants. Both check their token before each request, so a newer `start` or a `stop` retires
 * them. An export may suspend in `confirmCutTitles` until `answerCutTitles` is called, and its
 * saving runs inside `reportingFailure`, which turns exceptions into the error message.
 */
#include "State/Library/GalleryModel.h"

#include "State/Library/AppModel.h"
#include "State/Library/Exporter.h"
#include "Support/Async.h"
#include "Support/Change.h"

GalleryModel::GalleryModel(AppModel& app, FileDialogs& dialogs, GalleryPace pace, QObject* parent)
    : QObject(parent)
    , m_app(app)
    , m_client(app.client())
    , m_dialogs(dialogs)
    , m_pace(pace)
    , m_order(m_client)
{
    connect(&m_order, &PageOrder::changed, this, &GalleryModel::orderChanged);
}

bool GalleryModel::isReady(const QString& locale, const QString& page) const
{
    return m_ready && m_ready->contains(locale + u':' + page);
}

void GalleryModel::setErrorMessage(const std::optional<QString>& message)
{
    if (change(m_errorMessage, message))
        emit errorMessageChanged();
}

void GalleryModel::start()
{
    const Run run{++m_runToken, m_app.activeSet(), m_app.os(), m_app.theme()};
    // Clears the progress of the previous run, so that its renders are not taken for this one's
    // before the first reply.
    setProgress(std::nullopt, 0);
    poll(run);
    warmNeighbours(run);
}

void GalleryModel::stop()
{
    // Requests under way are not aborted here; their replies fall away at the next token check.
    ++m_runToken;
}

QCoro::Task<> GalleryModel::poll(Run run)
{
    while (isCurrent(run)) {
        const auto status = co_await whileAlive(this, attempt(m_client.galleryStatus(run.set, run.os, run.theme)));
        // The run may have been replaced during the request, and this reply would then overwrite
        // the newer run's progress.
        if (!isCurrent(run))
            co_return;

        if (status) {
            // A total of 40 with 37 ready leaves 3; a total below the ready count gives 0 rather
            // than a negative number.
            const int pending = std::max(0, status->total - static_cast<int>(status->ready.size()));
            setProgress(QSet<QString>(status->ready.begin(), status->ready.end()), pending);
            if (pending == 0)
                co_return;
            // Renders are missing but none are being made, so they are requested here; this is
            // also what gets the first ones going.
            if (!status->rendering)
                co_await whileAlive(this, attempt(m_client.warm(run.set, run.os, run.theme, true)));
        }
        co_await whileAlive(this, delay(status ? m_pace.poll : m_pace.retry));
    }
}

// Asks for the other platform in this appearance, then for this platform in the other appearance,
// but not for both changed at once.
QCoro::Task<> GalleryModel::warmNeighbours(Run run)
{
    co_await whileAlive(this, delay(m_pace.neighbours));
    if (isCurrent(run))
        co_await whileAlive(this, attempt(m_client.warm(run.set, other(run.os), run.theme, false)));
    if (isCurrent(run))
        co_await attempt(m_client.warm(run.set, run.os, other(run.theme), false));
}

void GalleryModel::setProgress(const std::optional<QSet<QString>>& ready, int pendingCount)
{
    // Both fields are set before either signal goes out, so a slot does not see the new renders
    // with the old count.
    const bool hasCountChanged = change(m_pendingCount, pendingCount);
    if (change(m_ready, ready))
        emit readyChanged();
    if (hasCountChanged)
        emit pendingCountChanged();
}

QCoro::Task<> GalleryModel::regenerate()
{
    if (change(m_regenerating, true))
        emit regeneratingChanged();
    setErrorMessage(std::nullopt);
    try {
        co_await whileAlive(this, m_client.regenerate(m_app.activeSet(), m_app.os(), m_app.theme()));
        // The version becomes part of the picture URL in `exportOne`, so that URL differs from the
        // one used for the discarded renders.
        m_app.bumpRenderVersion();
        start();
    } catch (const std::exception& error) {
        setErrorMessage(describe(error));
    }
    if (change(m_regenerating, false))
        emit regeneratingChanged();
}

OrderDocument GalleryModel::order() const
{
    return m_order.of(m_app.activeSet());
}

QCoro::Task<> GalleryModel::loadOrder()
{
    return m_order.load(m_app.activeSet());
}

QStringList GalleryModel::row(const QString& locale, const QList<SetPage>& pages) const
{
    return m_order.row(m_app.activeSet(), locale, pages);
}

QCoro::Task<> GalleryModel::saveRow(QStringList row, QString locale)
{
    return reportingFailure(m_order.saveRow(m_app.activeSet(), locale, row));
}

QCoro::Task<> GalleryModel::exportZip(std::optional<QString> locale)
{
    const QString set = m_app.activeSet();
    const QString os = rawValue(m_app.os());
    const QString theme = rawValue(m_app.theme());
    const QUrl url
        = APIClient::url("/api/download-all", {{"set", set}, {"os", os}, {"theme", theme}, {"locale", locale}});
    // Named after the set as the user knows it, not after its id.
    const QString setName = Exporter::fileNameFrom(m_app.activeSetName());
    // With the set name "My App" and the language "de" this starts "My App-de-"; a name such as
    // "..." comes back empty, and the set's id takes its place.
    const QString name = (setName.isEmpty() ? set : setName) + (locale ? u'-' + *locale : QString()) + u'-' + os + u'-'
        + theme + ".zip";
    const QStringList locales = locale ? QStringList{*locale} : codesOf(m_app.activeSetLocales());

    if (change(m_exporting, locale.value_or("*")))
        emit exportingChanged();
    setErrorMessage(std::nullopt);
    if (co_await whileAlive(this, confirmCutTitles(set, m_app.pages(), locales, m_app.os(), m_app.theme())))
        co_await reportingFailure(saveZip(url, name));
    if (change(m_exporting, std::nullopt))
        emit exportingChanged();
}

QCoro::Task<> GalleryModel::exportOne(QString page, QString locale, int index)
{
    QueryItems query = pageQuery(m_app.activeSet(), page, m_app.os(), m_app.theme(), locale);
    query.insert("v", QString::number(m_app.renderVersion()));
    // Index 0 of page "home" in "en" gives "en-01-home.png"; the two digits keep the files of a
    // language sorted up to 99.
    const QString name = locale + u'-' + QString::number(index + 1).rightJustified(2, u'0') + u'-' + page + ".png";
    const QList<SetPage> pages = m_app.pages();
    const auto shown = std::ranges::find(pages, page, &SetPage::id);

    setErrorMessage(std::nullopt);
    if (shown != pages.end()
        && !co_await whileAlive(this,
                                confirmCutTitles(m_app.activeSet(), {*shown}, {locale}, m_app.os(), m_app.theme())))
        co_return;
    co_await reportingFailure(savePicture(APIClient::url("/composite", query), name));
}

QCoro::Task<bool> GalleryModel::confirmCutTitles(QString set, QList<SetPage> pages, QStringList locales, DeviceOS os,
                                                 ThemeName theme)
{
    const QList<CutTitle> cuts = co_await whileAlive(this, findCutTitles(m_client, set, pages, locales, os, theme));
    if (cuts.isEmpty())
        co_return true;

    // One question at a time: a newer export answers the older one with no.
    m_cutTitlesAnswer.resolve(false);
    // The local copy shares its state with the member, and stays this call's own when a newer
    // export replaces the member.
    const Completion<bool> answer;
    m_cutTitlesAnswer = answer;
    m_cutTitlesToConfirm = cuts;
    emit cutTitlesToConfirmChanged();
    const bool exportAnyway = co_await whileAlive(this, answer.wait());
    // Unsettled here means that a newer question has taken over, and the list is now its own to
    // clear.
    if (m_cutTitlesAnswer.isSettled()) {
        m_cutTitlesToConfirm.clear();
        emit cutTitlesToConfirmChanged();
    }
    co_return exportAnyway;
}

void GalleryModel::answerCutTitles(bool exportAnyway)
{
    m_cutTitlesAnswer.resolve(exportAnyway);
}

QCoro::Task<> GalleryModel::saveZip(QUrl url, QString name)
{
    // No time limit: a set in every store language may have hundreds of pages to render first.
    const Download zip = co_await whileAlive(this, m_client.download(url, std::nullopt));
    // The signal comes after the file: a failed or cancelled save throws before it is emitted.
    emit exported(Exporter::savedMessage(co_await whileAlive(this, Exporter::save(m_dialogs, zip.data, name))));
}

QCoro::Task<> GalleryModel::savePicture(QUrl url, QString name)
{
    const QByteArray picture = co_await whileAlive(this, m_client.downloadImage(url));
    emit exported(Exporter::savedMessage(co_await whileAlive(this, Exporter::save(m_dialogs, picture, name))));
}

QCoro::Task<> GalleryModel::reportingFailure(QCoro::Task<> task)
{
    try {
        co_await whileAlive(this, std::move(task));
    } catch (const Cancelled&) {
    } catch (const std::exception& error) {
        setErrorMessage(describe(error));
    }
}
