#pragma once

#include "Net/SetPage.h"

#include <QUrl>

/// Decides from file and folder names alone which dropped picture becomes the screen of which page.
namespace ScreenImport {

struct Assignment {
    QUrl file;
    SetPage page;
    /// Absent: the screen serves every language.
    std::optional<QString> locale;
};

/// Every file of a drop is in exactly one of the two lists.
struct Plan {
    QList<Assignment> assignments;
    QList<QUrl> unmatched;
};

/// The extensions of the files that count as screenshots.
QStringList imageTypes();

/// Gives each upload page at most one file per language: by the page's id or label, else in natural order of the
/// names. A folder or a suffix names the language ("de/home.png", "home-de.png"). Lists folders but opens no file.
Plan plan(const QList<QUrl>& urls, const QList<SetPage>& pages, const QStringList& localeCodes);

} // namespace ScreenImport
