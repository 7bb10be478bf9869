/*
 * Reads and edits the layers of the page on show, kept as one list in the style field `layers`. An
 * edit changes a copy of the resolved list and writes it back whole through `setLayers` and
 * `setStyle`, which drops the write when `canEditPage` is false. `checkpoint` has to run before
 * the list changes. An uploaded picture becomes a layer only once the upload is done, loading has
 * finished and the same set is still active.
 */
#include "State/Editor/EditorModel.h"

#include "Net/APIClient.h"
#include "State/Editor/LayerRules.h"
#include "State/Library/AppModel.h"
#include "Support/Pictures.h"
#include "Support/Text.h"

QList<KesmoLayer> EditorModel::layers() const
{
    return KesmoLayer::list(resolved().layers);
}

std::optional<KesmoLayer> EditorModel::layer(const QString& id) const
{
    QList<KesmoLayer> list = layers();
    const KesmoLayer* found = findLayer(list, id);
    return found ? std::optional(*found) : std::nullopt;
}

// Empty also when the selected id is no longer in the list, which is how `restore` and
// `noteDocumentChange` notice a stale selection.
std::optional<KesmoLayer> EditorModel::selectedLayer() const
{
    const std::optional<QString> id = m_state.selection ? m_state.selection->layerId() : std::nullopt;
    return id ? layer(*id) : std::nullopt;
}

void EditorModel::setLayers(const QList<KesmoLayer>& layers)
{
    setStyle(StyleField::layers, KesmoLayer::json(layers));
}

// An unknown id writes nothing. Takes no undo step itself, so callers run `checkpoint` first.
void EditorModel::updateLayer(const QString& id, const std::function<void(KesmoLayer&)>& change)
{
    QList<KesmoLayer> list = layers();
    if (KesmoLayer* found = findLayer(list, id)) {
        change(*found);
        setLayers(list);
    }
}

void EditorModel::addLayer(const KesmoLayer& layer)
{
    if (!canEditPage())
        return;
    checkpoint();
    // Selected before the write, so that the notice from `setStyle` finds the new layer already
    // selected.
    m_state.selection = CanvasSelection::layer(layer.id);
    setLayers(layers() << layer);
}

QString EditorModel::addTextLayer()
{
    const KesmoLayer layer = layerRules::newText("Your text", resolved().titleColor, canvasSize());
    addLayer(layer);
    return layer.id;
}

void EditorModel::duplicateLayer(const QString& id)
{
    if (const auto original = layer(id))
        addLayer(layerRules::copyOf(*original));
}

void EditorModel::deleteLayer(const QString& id)
{
    QList<KesmoLayer> list = layers();
    list.removeIf([&](const KesmoLayer& layer) { return layer.id == id; });
    checkpoint();
    m_state.selection.reset();
    setLayers(list);
    notify();
}

void EditorModel::renameLayer(const QString& id, const QString& name)
{
    checkpoint();
    updateLayer(id, [&](KesmoLayer& layer) { layer.name = text::trimSpaces(name); });
}

void EditorModel::setStack(const QList<StackItem>& items)
{
    if (const auto list = layerStack::ordered(layers(), items))
        setLayers(*list);
}

void EditorModel::arrange(const QString& id, ArrangeMove move)
{
    // The checkpoint waits for a move that yields a new order, or a refused move would leave an
    // undo step that changes nothing.
    if (const auto items = layerStack::arranged(stack(), id, move)) {
        checkpoint();
        setStack(*items);
    }
}

void EditorModel::place(const QString& asset, bool sticker, const std::optional<QString>& name)
{
    addLayer(layerRules::newPicture(asset, sticker, name, canvasSize()));
}

// `upload` is already running when it arrives, since QCoro tasks start at once; its failure
// surfaces at the `co_await` inside the `try`. The layer goes to the page that is active when the
// upload ends, not the one it began on.
QCoro::Task<> EditorModel::placeUploaded(QString set, QCoro::Task<QString> upload, bool sticker,
                                         std::optional<QString> name)
{
    beginAction();
    try {
        const QString asset = co_await whileAlive(this, std::move(upload));
        co_await whileAlive(this, loaded());
        // The asset lies in the set that it was uploaded to; another set could not show it.
        if (set == m_app.activeSet())
            place(asset, sticker, name);
    } catch (const std::exception& error) {
        showError(error);
    }
}

QCoro::Task<QString> EditorModel::uploadLayerAsset(QString set, QByteArray data)
{
    const Uploads::Ticket uploading(m_app.uploads());
    const Picture picture = co_await whileAlive(this, pictures::fromBytes(data));
    co_return co_await m_app.client().uploadLayerAsset(set, picture.data, picture.mime);
}

QCoro::Task<> EditorModel::addPicture(QByteArray data, bool sticker, std::optional<QString> name)
{
    // Read once, so that the set compared after the upload is the one the asset went to.
    const QString set = m_app.activeSet();
    return placeUploaded(set, uploadLayerAsset(set, data), sticker, name);
}

QCoro::Task<> EditorModel::replacePicture(QString id, QByteArray data)
{
    const std::optional<PageTarget> target = PageTarget::active(m_app);
    beginAction();
    try {
        const QString asset = co_await whileAlive(this, uploadLayerAsset(m_app.activeSet(), data));
        co_await whileAlive(this, loaded());
        // A copy of the page has a layer of the same id, which was not meant.
        if (target != PageTarget::active(m_app) || !layer(id))
            co_return;
        // Only after the upload and the checks, so that a failed or abandoned replacement leaves
        // no undo step. Just `asset` changes; the layer keeps its other fields.
        checkpoint();
        updateLayer(id, [&](KesmoLayer& layer) { layer.asset = asset; });
    } catch (const std::exception& error) {
        showError(error);
    }
}

QCoro::Task<> EditorModel::addPackSticker(QString pack, QString file)
{
    const QString set = m_app.activeSet();
    return placeUploaded(set, m_app.client().placeSticker(set, pack, file), true, layerRules::stickerName(file));
}

QCoro::Task<> EditorModel::addEmoji(QString emoji)
{
    constexpr int side = 320;
    if (const auto png = layerRules::renderEmoji(emoji, side))
        co_await addPicture(*png, true, emoji);
}
