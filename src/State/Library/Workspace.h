#pragma once

#include <QString>

/// What fills the window.
enum class Workspace { gallery, editor };

QString rawValue(Workspace workspace);
