#pragma once

#include <QColor>
#include <QCoro/QCoroTask>

#include <optional>

/// The eyedropper.
namespace screenSampler {

/// Lets the user point at a colour anywhere on the screen; nothing when they cancel.
QCoro::Task<std::optional<QColor>> pickColor();

} // namespace screenSampler
