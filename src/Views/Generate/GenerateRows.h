#pragma once

#include "State/Generation/ScreenshotGenerator.h"

#include <QVariantMap>

/// The lists and cards of the generate sheet and the corner panel, as QML reads them.
namespace generateRows {

QList<QVariantMap> tools(const QList<DetectedTool>& tools, std::optional<AITool> chosen);
QList<QVariantMap> screens(const ScreenshotGenerator& job);
QList<QVariantMap> directions(const ScreenshotGenerator& job);
QList<QVariantMap> notices(const ScreenshotGenerator& job);
/// How far each chosen screen has come.
QList<QVariantMap> progress(const ScreenshotGenerator& job);
QList<QVariantMap> log(const ScreenshotGenerator& job);

// Empty when discovery found none.
QVariantMap look(const std::optional<AppDesign>& design);
QVariantMap support(const std::optional<AppSupport>& support);

} // namespace generateRows
