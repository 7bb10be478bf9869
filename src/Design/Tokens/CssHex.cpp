#include "Design/Tokens/CssHex.h"

std::optional<QColor> colorFromCssHex(const QString& cssHex)
{
    // Only spaces and tabs around it: `\h` would also take a no-break space, and `\s` a line break.
    static const QRegularExpression form(R"(\A[ \t]*#([0-9a-fA-F]{3}|[+0-9a-fA-F][0-9a-fA-F]{5})[ \t]*\z)");
    const QRegularExpressionMatch match = form.match(cssHex);
    if (!match.hasMatch())
        return std::nullopt;
    return QColor('#' + match.captured(1).replace(u'+', u'0'));
}
