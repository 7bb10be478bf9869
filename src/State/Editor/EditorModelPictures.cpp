/*
 * Stores and removes the screen and background pictures of a page and downloads its finished PNG.
 * The active `PageTarget` is copied before the first wait, so a switch of page meanwhile cannot
 * redirect the work. `noteScreenChange` and `noteBackgroundChange` then update the state, tell
 * listeners and raise the render version, which loads the set again.
 */
#include "State/Editor/EditorModel.h"

#include "Net/APIClient.h"
#include "State/Library/AppModel.h"
#include "State/Library/Exporter.h"
#include "Support/Pictures.h"

namespace {

// No locale stands for the picture shared by every language. For a target with locale `de`,
// `localeOnly` gives `de` and otherwise nothing.
std::optional<QString> screenLocale(const PageTarget& target, bool localeOnly)
{
    return localeOnly ? std::optional(target.locale) : std::nullopt;
}

} // namespace

QCoro::Task<> EditorModel::setScreen(QByteArray data, bool localeOnly, std::optional<ThemeName> appearance)
{
    if (const std::optional<PageTarget> target = PageTarget::active(m_app))
        co_await storeScreen(*target, data, localeOnly, appearance);
}

QCoro::Task<> EditorModel::storeScreen(PageTarget target, QByteArray data, bool localeOnly,
                                       std::optional<ThemeName> appearance)
{
    beginAction();
    const Uploads::Ticket uploading(m_app.uploads());
    try {
        const Picture picture = co_await whileAlive(this, pictures::fromBytes(data));
        co_await whileAlive(this,
                            m_app.client().uploadScreen(target.set, target.page, target.os,
                                                        screenLocale(target, localeOnly),
                                                        appearance.value_or(target.theme), picture.data, picture.mime));
        noteScreenChange(target, true);
    } catch (const std::exception& error) {
        showError(error);
    }
}

QCoro::Task<> EditorModel::removeScreen(bool localeOnly)
{
    const std::optional<PageTarget> target = PageTarget::active(m_app);
    if (!target)
        co_return;
    beginAction();
    const auto& [set, page, os, theme, locale] = *target;
    APIClient& client = m_app.client();
    std::optional<QString> failure;
    try {
        co_await whileAlive(this, client.deleteScreen(set, page, os, screenLocale(*target, localeOnly), theme));
    } catch (const std::exception& error) {
        // Kept rather than shown here, because the steps below run after a failed deletion as
        // well.
        failure = describe(error);
    }
    // The picture for every language may remain when one language's own is gone.
    const auto remains = co_await whileAlive(this, attempt(client.hasScreen(set, page, os, locale, theme)));
    // A check that fails counts as no screen.
    noteScreenChange(*target, remains.value_or(false));
    // Last, because a new render version loads the set again, which empties the status line.
    if (failure)
        setStatus({*failure, true});
}

// The flag describes the page on show, so it changes only when `target` is still that page; the
// version counters rise either way. All of it is set before `notify`, so that listeners read the
// new state.
void EditorModel::noteScreenChange(const PageTarget& target, bool exists)
{
    if (target == PageTarget::active(m_app))
        m_state.pictures.hasScreen = exists;
    ++m_state.pictures.screenVersion;
    ++m_state.pictures.previewVersion;
    notify();
    m_app.bumpRenderVersion();
}

// A background is stored by set, page and os. Theme and locale play no part, so the page's themes
// and languages share it.
QCoro::Task<> EditorModel::setBackground(QByteArray data)
{
    const std::optional<PageTarget> target = PageTarget::active(m_app);
    if (!target)
        co_return;
    beginAction();
    const Uploads::Ticket uploading(m_app.uploads());
    try {
        const Picture picture = co_await whileAlive(this, pictures::fromBytes(data));
        co_await whileAlive(
            this, m_app.client().uploadBackground(target->set, target->page, target->os, picture.data, picture.mime));
        noteBackgroundChange(*target, true);
    } catch (const std::exception& error) {
        showError(error);
    }
}

QCoro::Task<> EditorModel::removeBackground()
{
    const std::optional<PageTarget> target = PageTarget::active(m_app);
    if (!target)
        co_return;
    beginAction();
    try {
        co_await whileAlive(this, m_app.client().deleteBackground(target->set, target->page, target->os));
        // Skipped when the deletion throws, so a failure keeps `hasBackground` as it was;
        // `removeScreen` asks the server again instead.
        noteBackgroundChange(*target, false);
    } catch (const std::exception& error) {
        showError(error);
    }
}

void EditorModel::noteBackgroundChange(const PageTarget& target, bool exists)
{
    if (target == PageTarget::active(m_app))
        m_state.pictures.hasBackground = exists;
    ++m_state.pictures.backgroundVersion;
    notify();
    m_app.bumpRenderVersion();
}

QCoro::Task<> EditorModel::downloadPNG()
{
    const std::optional<PageTarget> target = PageTarget::active(m_app);
    if (!target)
        co_return;
    // With a background the file name starts with `composite` and leaves out the page's id. Built
    // before the waits, so it describes the page that was active at the start.
    const QString base = m_state.pictures.hasBackground ? "composite" : target->page;
    const QString name = QStringList{base, rawValue(target->os), rawValue(target->theme), target->locale}.join('-');
    beginAction();
    assign(m_state.isDownloading, true);
    try {
        // The backend draws what is stored, so the last edits go first.
        co_await whileAlive(this, flushSaves());
        const QByteArray png = co_await whileAlive(this, m_app.client().downloadImage(target->freshRenderUrl(0)));
        const QString path = co_await whileAlive(this, Exporter::save(m_dialogs, png, name + ".png"));
        setStatus({Exporter::savedMessage(path)}, std::chrono::seconds(4));
    } catch (const std::exception& error) {
        showError(error);
    }
    // Outside the `try`, so that success and a caught failure both clear the flag.
    assign(m_state.isDownloading, false);
}
