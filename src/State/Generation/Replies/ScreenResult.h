#pragma once

#include <QJsonObject>
#include <QMap>
#include <QStringList>

#include <optional>

struct JobFolders;

/// A layer that a reply places itself: exactly one of `text`, `asset` and `path` is set.
struct LayerPlacement {
    std::optional<QString> asset;
    std::optional<QString> path;
    std::optional<QString> text;
    std::optional<QString> name;
    double x = 310;
    double y = 200;
    double w = 90;
    double rotate = 0;
    bool front = true;
    std::optional<double> size;
    std::optional<QString> color;

    bool operator==(const LayerPlacement&) const = default;
};

/// A picture that was drawn from a reply's HTML, to lie on the page as a layer.
struct MadeLayer {
    QString asset;
    double width = 0;
    QString role;
};

/// What one generated screen contributes to its page, besides the screen itself.
struct ScreenResult {
    /// By language code.
    QMap<QString, QString> titles;
    /// By the name of the style field.
    QMap<QString, QString> background;
    QMap<QString, double> phone;
    std::optional<double> titleSize;
    QList<LayerPlacement> layers;
    /// The paths of image files.
    QStringList stickers;
    QList<MadeLayer> made;
    /// In an update, the new asset of each component that was redrawn, by its old one.
    QMap<QString, QString> replaced;
};

/// By page id.
using ScreenResults = QMap<QString, ScreenResult>;

/// Reads all but `made` and `replaced`, which come from drawing the reply.
ScreenResult parseResult(const QJsonObject& reply, const JobFolders& folders);
