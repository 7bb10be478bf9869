#pragma once

#include <QString>

#include <optional>

/// An object on the canvas: the phone, the title or a layer.
struct CanvasSelection {
    enum class Kind { layer, phone, title };

    Kind kind = Kind::phone;
    /// Empty unless this is a layer.
    QString id;

    static CanvasSelection layer(const QString& id) { return {Kind::layer, id}; }
    static CanvasSelection phone() { return {Kind::phone}; }
    static CanvasSelection title() { return {Kind::title}; }

    std::optional<QString> layerId() const { return kind == Kind::layer ? std::optional(id) : std::nullopt; }

    bool operator==(const CanvasSelection&) const = default;
};
