#pragma once

#include "Local/Render/HTMLRenderer.h"

class RenderCache;
struct CaptureNames;

/// The element that a composite lifts out of a built-in screen, as the render cache holds it.
struct CapturedHero {
    /// `x`, `y`, `width` and `height` in CSS pixels of the screen, and the flag `plate`.
    QJsonObject rect;
    QByteArray png;

    /// Nothing when the screen has no hero, or one of its two files is missing or damaged.
    static std::optional<CapturedHero> read(const RenderCache& cache, const CaptureNames& names);
    /// As `read` would give it after `write`.
    static std::optional<CapturedHero> from(const std::optional<HTMLRenderer::Hero>& hero);

    /// That a screen has no hero is recorded too, or it would be captured again and again.
    static void write(const RenderCache& cache, const CaptureNames& names,
                      const std::optional<HTMLRenderer::Hero>& hero);
};

/// Width divided by height as a PNG's header gives them; 1 when it gives none.
double pngAspect(const QByteArray& png);
