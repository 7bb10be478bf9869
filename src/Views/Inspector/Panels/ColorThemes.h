#pragma once

#include <QList>
#include <QString>

/// A ready-made look: a gradient, and text colours that can be read anywhere on it.
struct ColorTheme {
    QString name;
    QString from;
    QString via;
    QString to;
    QString title;
    QString accent;
};

const QList<ColorTheme>& colorThemes();
