#pragma once

#include "Views/Inspector/Wells/ImageWellState.h"

/// The picture of an image layer. Removing it removes the layer.
class LayerWell : public ImageWellState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString layerId MEMBER m_layerId NOTIFY changed)

public:
    bool isSet() const override { return asset().has_value(); }
    QUrl url() const override;

private:
    void start() override;
    QCoro::Task<> onPick(QByteArray data) override;
    QCoro::Task<> onRemove() override;
    std::optional<QString> asset() const;

    QString m_layerId;
};
