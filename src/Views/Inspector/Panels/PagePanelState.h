#pragma once

#include "Views/Common/ViewState.h"

#include <QVariantList>

/// The ready-made choices of the page panel: textures and colour themes.
class PagePanelState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    /// Each with `id`, `label`, and the `url` and `size` of its tile; the first is no texture at all.
    Q_PROPERTY(QVariantList patterns READ patterns CONSTANT)
    /// Each with the fields of `ColorTheme`.
    Q_PROPERTY(QVariantList themes READ themes CONSTANT)
    /// The index of the theme whose colours the page has, or -1.
    Q_PROPERTY(int currentTheme READ currentTheme NOTIFY changed)

public:
    static QVariantList patterns();
    static QVariantList themes();
    int currentTheme() const;

    Q_INVOKABLE void applyTheme(int index);

private:
    void start() override;
};
