#include "Net/WebAddress.h"

// QUrl reads nearly any text as a relative address ("not an address" is one), and a scheme of its own would be
// opened with whatever program claims it.
std::optional<QUrl> webAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != u"https" && url.scheme() != u"http") || url.host().isEmpty())
        return std::nullopt;
    return url;
}
