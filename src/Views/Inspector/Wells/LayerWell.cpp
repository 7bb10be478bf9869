/*
 * Ties the well to one layer of the editor, looked up by `m_layerId` on each call, so that a
 * changed id takes effect without a copy to refresh.
 */
#include "Views/Inspector/Wells/LayerWell.h"

#include "Net/APIClient.h"
#include "State/Editor/EditorModel.h"
#include "State/Library/AppModel.h"

void LayerWell::start()
{
    follow(editor(), &EditorModel::stylesChanged);
    follow(app(), &AppModel::activePageChanged, &AppModel::activeLocaleChanged);
}

std::optional<QString> LayerWell::asset() const
{
    return editor().layer(m_layerId).value_or(KesmoLayer()).asset;
}

QUrl LayerWell::url() const
{
    return APIClient::url("/api/layer-asset", {{"set", app().activeSet()}, {"asset", asset()}});
}

QCoro::Task<> LayerWell::onPick(QByteArray data)
{
    return editor().replacePicture(m_layerId, data);
}

QCoro::Task<> LayerWell::onRemove()
{
    // Nothing is awaited here; `co_return` makes this a coroutine, whose task `run` can count.
    editor().deleteLayer(m_layerId);
    co_return;
}
