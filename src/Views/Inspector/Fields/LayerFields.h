#pragma once

#include "Views/Inspector/Fields/FieldSet.h"

/// The properties of one layer of the open page. Once the layer is gone they keep still and ignore edits.
class LayerFields : public FieldSet {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString layerId MEMBER m_layerId NOTIFY changed)
    Q_PROPERTY(bool exists READ exists NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)

public:
    const QString& layerId() const { return m_layerId; }
    bool exists() const;
    QString name() const;

private:
    InspectorField* makeField(const QString& key) override;

    QString m_layerId;
};
