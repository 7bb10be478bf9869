#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class RenderCache;
struct LocalLibrary;

// The pictures of a set's layers. Each is stored once, under a name made from its content, and never changes.

/// The asset's file; nothing when there is none, or the name is not one that `storeLayer` could have made.
std::optional<QString> layerAsset(const LocalLibrary& library, const QString& set, const QString& asset);

/// Stores the picture unless the set has it already, readies the copy that pages draw (`drawnPictures`), and gives its
/// name.
QString storeLayer(const LocalLibrary& library, const RenderCache& cache, const QString& set, const QByteArray& content,
                   const QString& extension);
