#pragma once

#include "Views/Inspector/Wells/ImageWellState.h"

/// The background picture of the open page.
class BackgroundWell : public ImageWellState {
    Q_OBJECT
    QML_ELEMENT

public:
    bool isSet() const override;
    QUrl url() const override;

private:
    void start() override;
    QCoro::Task<> onPick(QByteArray data) override;
    QCoro::Task<> onRemove() override;
};
