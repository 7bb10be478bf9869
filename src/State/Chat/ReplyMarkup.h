#pragma once

#include <QUrl>

/// Shows what an AI tool wrote without letting it load or run anything.
namespace replyMarkup {

/// Rich text with the reply's inline emphasis, code and safe links. HTML shows as written, and pictures are left out.
QString richText(const QString& markdown);

/// Only http, https and mailto links may be opened.
bool isSafeLink(const QUrl& url);

} // namespace replyMarkup
