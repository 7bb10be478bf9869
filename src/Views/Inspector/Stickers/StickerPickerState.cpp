/*
 * Loads the sticker packs, shows one pack at a time, and places or imports pictures. `loadPacks`
 * reopens the last tab through `showTab`, and choosing a tab goes there too once its id is stored.
 * An import into a pack stores that pack's id and reloads, so the same path shows the result.
 */
#include "Views/Inspector/Stickers/StickerPickerState.h"

#include "Net/APIClient.h"
#include "State/Editor/EditorModel.h"
#include "State/FileDialogs.h"
#include "Support/Files.h"
#include "Support/Pictures.h"
#include "Support/Settings.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString lastTabKey = "stickers.lastTab";
const QString dialogTitle = "Choose a Sticker";

/// A pack keeps only plain letters of a name, and replaces a sticker that has the name already.
QString freeName(const QString& path, const QList<StickerItem>& taken)
{
    static const QRegularExpression dropped("[^a-zA-Z0-9 _-]");
    // "my.cat!.png" has the base name "my.cat!" and becomes "mycat".
    const QString plain = QFileInfo(path).completeBaseName().remove(dropped).trimmed();
    const QString stem = plain.isEmpty() ? "Sticker" : plain;
    QString name = stem;
    // With "Cat" and "Cat 2" taken, the result is "Cat 3".
    for (int number = 2; std::ranges::count(taken, name, &StickerItem::name) > 0; ++number)
        name = stem + u' ' + QString::number(number);
    return name;
}

} // namespace

QVariantList StickerPickerState::tabs() const
{
    QVariantList tabs{QVariantMap{{"value", ""}, {"label", "Emoji"}}};
    for (const StickerPack& pack : m_packs)
        tabs.append(QVariantMap{{"value", pack.id}, {"label", pack.name}});
    return tabs;
}

QStringList StickerPickerState::emoji()
{
    // Line breaks become single spaces too, so the emoji may be spread over lines.
    return files::resourceText(":/Views/Inspector/Stickers/resources/emoji.txt").simplified().split(u' ');
}

QVariantList StickerPickerState::stickers() const
{
    QVariantList stickers;
    for (const auto& [name, file] : m_stickers) {
        const QUrl url = APIClient::url("/api/sticker-packs/image", {{"pack", m_tab}, {"file", file}});
        stickers.append(QVariantMap{{"name", name}, {"file", file}, {"url", url}});
    }
    return stickers;
}

QCoro::Task<> StickerPickerState::loadPacks()
{
    // Without the packs there are still the emoji.
    const auto packs = co_await whileAlive(this, attempt(services().client.stickerPacks()));
    m_packs = packs.value_or(QList<StickerPack>());
    emit tabsChanged();

    const QString last = services().settings.string(lastTabKey).value_or("");
    // A stored id that none of the loaded packs has is passed over, and the tab stays as it is.
    if (std::ranges::count(m_packs, last, &StickerPack::id) > 0)
        showTab(last);
}

void StickerPickerState::chooseTab(const QString& pack)
{
    services().settings.setString(lastTabKey, pack);
    showTab(pack);
}

QCoro::Task<> StickerPickerState::showTab(QString pack)
{
    // If pack A is opened with token 1 and B with 2 before A answers, A's answer finds 2 and is
    // dropped.
    const int token = ++m_token;
    m_tab = pack;
    // `stickers` builds its URLs from `m_tab`, so old files must not remain beside the new pack.
    m_stickers.clear();
    m_error.clear();
    m_isLoading = !pack.isEmpty();
    emit stickersChanged();
    emit changed();
    if (pack.isEmpty())
        co_return;

    QList<StickerItem> stickers;
    QString failure;
    try {
        stickers = co_await whileAlive(this, services().client.stickerItems(pack));
    } catch (const std::exception& error) {
        failure = describe(error);
    }
    // An overtaken call leaves before it can show its error or end the loading state of its
    // successor.
    if (token != m_token)
        co_return;
    m_stickers = stickers;
    m_error = failure;
    emit stickersChanged();
    change(m_isLoading, false);
}

void StickerPickerState::placeEmoji(const QString& emoji)
{
    editor().addEmoji(emoji);
    editor().setShowingStickers(false);
}

void StickerPickerState::placeSticker(const QString& file)
{
    editor().addPackSticker(m_tab, file);
    editor().setShowingStickers(false);
}

QCoro::Task<> StickerPickerState::importOntoPage()
{
    const auto path = co_await whileAlive(this, services().dialogs.choosePicture(dialogTitle));
    if (const std::optional<QByteArray> data = path ? files::read(*path) : std::nullopt) {
        editor().addPicture(*data, true, QFileInfo(*path).completeBaseName());
        editor().setShowingStickers(false);
    }
}

// The id is taken by value because it is used after several waits, when the temporary from
// `targetPack` is gone.
QCoro::Task<> StickerPickerState::importIntoPack(QString pack)
{
    const auto path = co_await whileAlive(this, services().dialogs.choosePicture(dialogTitle));
    if (!path)
        co_return;
    APIClient& client = services().client;
    try {
        const Picture picture = co_await whileAlive(this, pictures::fromFile(*path));
        // The list only serves to avoid a clash of names; if it cannot be had, the import goes on
        // as if none were taken.
        const auto taken = co_await whileAlive(this, attempt(client.stickerItems(pack)));
        const QString name = freeName(*path, taken.value_or(QList<StickerItem>()));
        co_await whileAlive(this, client.addToPack(pack, name, picture.data, picture.mime));
        // Stored before the reload, which reads this key to decide on the tab.
        services().settings.setString(lastTabKey, pack);
        loadPacks();
    } catch (const std::exception& error) {
        change(m_error, describe(error));
    }
}
