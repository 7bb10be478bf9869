#pragma once

#include <QString>

/// Shows the file or folder selected in the desktop's file manager, or at least opens the folder.
void revealInFileManager(const QString& path);
