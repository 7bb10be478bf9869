/*
 * Turns the page's stack into rows for the sidebar, and turns clicks and drags on those rows back
 * into selections and a new stack. The model holds the stack bottom first and the list shows it
 * topmost first, so each crossing between the two reverses the order. The rows are cached and
 * announced only when they differ, while the title and the selection are read from the model on
 * demand.
 */
#include "Views/Canvas/Layers/LayersListState.h"

#include "Net/APIClient.h"
#include "State/Editor/EditorModel.h"
#include "State/Editor/LayerRules.h"
#include "State/Library/AppModel.h"
#include "Support/Markup.h"
#include "Support/Text.h"

namespace {

QList<StackItem> reversed(QList<StackItem> items)
{
    std::ranges::reverse(items);
    return items;
}

QVariantMap row(const QString& symbol, const QString& name, const QString& detail, const QString& layerId = {},
                const QUrl& thumbnail = {})
{
    return {{"symbol", symbol}, {"name", name}, {"detail", detail}, {"layerId", layerId}, {"thumbnail", thumbnail}};
}

} // namespace

void LayersListState::start()
{
    follow(editor(), &EditorModel::titleChanged, &EditorModel::selectionChanged);
    connect(&editor(), &EditorModel::stylesChanged, this, &LayersListState::readRows);
    for (const auto signal : {&AppModel::activePageChanged, &AppModel::activeLocaleChanged, &AppModel::osChanged})
        connect(&app(), signal, this, &LayersListState::readRows);
    readRows();
}

QVariantMap LayersListState::rowOf(const KesmoLayer& layer) const
{
    const QString name = layerRules::displayName(layer);
    if (layer.kind == KesmoLayer::Kind::text)
        return row("text.alignleft", name, "Text", layer.id);
    const QUrl thumbnail = layer.asset
        ? APIClient::url("/api/layer-asset", {{"set", app().activeSet()}, {"asset", layer.asset}})
        : QUrl();
    return row(layer.sticker ? "seal" : "photo", name, layer.sticker ? "Sticker" : "Image", layer.id, thumbnail);
}

void LayersListState::readRows()
{
    QList<KesmoLayer> layers = editor().layers();
    QVariantList rows;
    // The ids are looked up in the same copy of the layers that the stack was built from, and the
    // result is used unchecked. An item without an id is the phone.
    for (const StackItem& item : reversed(layerStack::of(layers)))
        rows.append(item.layerId ? rowOf(*findLayer(layers, *item.layerId))
                                 : row("iphone", "Phone", displayName(app().os())));
    // Most edits, every step of a drag among them, leave the rows as they are.
    if (std::exchange(m_rows, rows) == rows)
        return;
    emit rowsChanged();
    // `selectedRow` depends on the order of the stack too, and it is announced by this signal.
    emit changed();
}

QString LayersListState::titleName() const
{
    const QString name = markup::withoutMarkers(editor().title()).replace(u'\n', u' ');
    // Only the test is trimmed; a title with visible text keeps its outer spaces.
    return text::trimSpaces(name).isEmpty() ? "Title (empty)" : name;
}

bool LayersListState::selectsTitle() const
{
    return editor().selection() == CanvasSelection::title();
}

int LayersListState::selectedRow() const
{
    // The title has no layer id, just like the phone, so without this test it would be found at
    // the phone's row.
    if (!editor().selection() || selectsTitle())
        return -1;
    return static_cast<int>(reversed(editor().stack()).indexOf(StackItem{editor().selection()->layerId()}));
}

void LayersListState::selectTitle()
{
    editor().setSelection(CanvasSelection::title());
}

void LayersListState::selectRow(int row)
{
    const std::optional<QString> id = reversed(editor().stack()).value(row).layerId;
    editor().setSelection(id ? CanvasSelection::layer(*id) : CanvasSelection::phone());
}

void LayersListState::move(int row, int place)
{
    QList<StackItem> items = reversed(editor().stack());
    // Both indices have to lie in the list, and dropping a row where it was must not leave a
    // checkpoint.
    if (place == row || std::min(row, place) < 0 || std::max(row, place) >= items.size())
        return;
    // With the rows A, phone, B, moving row 0 to place 2 gives phone, B, A, which goes back to the
    // model as A, B, phone. The checkpoint is taken while the model still holds the old order.
    items.move(row, place);
    editor().checkpoint();
    editor().setStack(reversed(items));
}
