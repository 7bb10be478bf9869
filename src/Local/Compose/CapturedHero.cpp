/*
 * Keeps a screen's hero in the render cache as two files, a picture and a JSON description of its
 * place. The description is written last and read first, so it decides whether the picture is
 * looked at. `from` builds the same value straight from a capture, without going through the
 * cache.
 */
#include "Local/Compose/CapturedHero.h"

#include "Local/Compose/Plan.h"
#include "Local/Storage/RenderCache.h"
#include "Support/Json.h"

#include <QtEndian>

std::optional<CapturedHero> CapturedHero::read(const RenderCache& cache, const CaptureNames& names)
{
    // A screen recorded as having no hero holds JSON null here, which is no object, so it ends in
    // nothing without a look at the picture.
    const std::optional<QJsonValue> rect = json::parse(cache.read(names.heroRect).value_or(QByteArray()));
    if (!rect || !rect->isObject())
        return std::nullopt;
    const std::optional<QByteArray> png = cache.read(names.hero);
    if (!png)
        return std::nullopt;
    return CapturedHero{.rect = rect->toObject(), .png = *png};
}

std::optional<CapturedHero> CapturedHero::from(const std::optional<HTMLRenderer::Hero>& hero)
{
    if (!hero)
        return std::nullopt;
    return CapturedHero{.rect = QJsonObject{{"x", hero->rect.x()},
                                            {"y", hero->rect.y()},
                                            {"width", hero->rect.width()},
                                            {"height", hero->rect.height()},
                                            {"plate", hero->plate}},
                        .png = hero->png};
}

void CapturedHero::write(const RenderCache& cache, const CaptureNames& names,
                         const std::optional<HTMLRenderer::Hero>& hero)
{
    const std::optional<CapturedHero> captured = from(hero);
    // Without a hero no picture is written. One left under this name does no harm, because `read`
    // stops at the null description.
    if (captured)
        cache.write(names.hero, captured->png);
    // Last, because this file is what says that the capture is complete.
    cache.write(names.heroRect, captured ? json::serialize(captured->rect) : json::serialize(QJsonValue()));
}

double pngAspect(const QByteArray& png)
{
    constexpr qsizetype widthOffset = 16;
    constexpr qsizetype heightOffset = 20;
    // Both sizes are four-byte big-endian numbers, the last ending at byte 24. A header that says
    // 600 by 300 gives 2.
    if (png.size() < heightOffset + 4)
        return 1;
    const double width = qFromBigEndian<quint32>(png.constData() + widthOffset);
    const double height = qFromBigEndian<quint32>(png.constData() + heightOffset);
    return height == 0 ? 1 : width / height;
}
