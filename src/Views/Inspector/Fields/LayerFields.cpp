/*
 * Offers each editable key of a layer as a field that reads the layer's JSON and writes by
 * replacing the layer with a changed copy. The fields keep no layer: they look it up by the
 * owner's id at each call, so a new id makes the same objects show another layer. The table of
 * defaults also decides which keys are known.
 */
#include "Views/Inspector/Fields/LayerFields.h"

#include "State/Editor/EditorModel.h"
#include "State/Editor/LayerRules.h"

namespace {

/// Every property that can be edited, with what the page draws when the stored layer leaves it out.
const QJsonObject whenAbsent{
    {"x", 0},
    {"y", 0},
    {"w", 0},
    {"rotate", 0},
    {"opacity", 1},
    {"z", "front"},
    {"flip", false},
    {"sticker", false},
    {"text", ""},
    {"size", 40},
    {"color", "#ffffff"},
    {"align", "center"},
    {"font", "nunito"},
    {"weight", 0},
    {"lineHeight", 1.1},
    {"letterSpacing", -0.02},
};

// Going through JSON lets one function serve every key. If the changed JSON does not make a layer,
// the old one is returned and the edit has no effect.
KesmoLayer withProperty(const KesmoLayer& layer, const QString& key, const QJsonValue& value)
{
    QJsonObject stored = layer.json();
    stored.insert(key, value);
    return KesmoLayer::from(stored).value_or(layer);
}

class LayerProperty : public InspectorField {
public:
    LayerProperty(const QString& key, EditorModel& editor, LayerFields& owner)
        : InspectorField(editor, &owner)
        , m_key(key)
        , m_owner(owner)
    {
    }

    bool isOverridden() const override
    {
        const std::optional<KesmoLayer> current = layer();
        // Both sides go through `valueOf`, so a left-out opacity and a stored 1 count as equal.
        return current && valueOf(*current) != valueOf(asAdded(*current));
    }

private:
    bool exists() const override { return layer().has_value(); }
    // Once the layer is gone, this reads from a default-constructed one.
    QJsonValue read() const override { return valueOf(layer().value_or(KesmoLayer())); }

    void write(const QJsonValue& value) override
    {
        editor().updateLayer(m_owner.layerId(), [&](KesmoLayer& layer) { layer = withProperty(layer, m_key, value); });
    }

    // `value()` throws without a layer; `reset` calls this only after `isOverridden` has found
    // one. If a new layer lacks the key, the value is undefined, and inserting that removes the
    // key.
    void clear() override { write(asAdded(layer().value()).json().value(m_key)); }

    std::optional<Target> target() const override
    {
        const std::optional<PageTarget> page = m_owner.activePage();
        return page ? std::optional(Target{*page, editor().styleScope(), m_owner.layerId()}) : std::nullopt;
    }

    std::function<void(const QJsonValue&)> writerTo(const Target& target) const override
    {
        // Captures copies and the editor, but neither the field nor its owner, because it may run
        // while the field is being destroyed.
        return [&editor = editor(), target, key = m_key](const QJsonValue& value) {
            editor.updateLayerOf(target.page, target.scope, target.layer,
                                 [key, value](KesmoLayer& layer) { layer = withProperty(layer, key, value); });
        };
    }

    std::optional<KesmoLayer> layer() const { return editor().layer(m_owner.layerId()); }

    QJsonValue valueOf(const KesmoLayer& layer) const
    {
        const QJsonValue stored = layer.json().value(m_key);
        return stored.isUndefined() ? whenAbsent.value(m_key) : stored;
    }

    /// A new layer of the same sort, which is what a reset goes back to.
    KesmoLayer asAdded(const KesmoLayer& layer) const
    {
        // A text layer is measured against the page's present title colour, so a change of that
        // colour can change what counts as overridden.
        if (layer.kind == KesmoLayer::Kind::text)
            return layerRules::newText(layer.text.value_or(""), editor().resolved().titleColor, m_owner.canvas());
        return layerRules::newPicture(layer.asset.value_or(""), layer.sticker, layer.name, m_owner.canvas());
    }

    QString m_key;
    LayerFields& m_owner;
};

} // namespace

bool LayerFields::exists() const
{
    return editor().layer(m_layerId).has_value();
}

QString LayerFields::name() const
{
    return layerRules::displayName(editor().layer(m_layerId).value_or(KesmoLayer()));
}

InspectorField* LayerFields::makeField(const QString& key)
{
    // The field is a child of this object and is deleted with it.
    return whenAbsent.contains(key) ? new LayerProperty(key, editor(), *this) : nullptr;
}
