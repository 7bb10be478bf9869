#pragma once

#include "Net/Platform.h"

#include <QJsonObject>

struct JobFolders;

/// Making a document that a tool wrote ready to draw.
namespace replyHtml {

/// Replaces each "asset:name" by a data URL of the file that `assets` gives for the name, if the job may read it.
QString inlineAssets(QString html, const QJsonObject& assets, const JobFolders& folders);

/// Sets `data-theme` on the html element, which is added if a document that is not blank has none.
QString themed(QString html, ThemeName appearance);

} // namespace replyHtml
