#include "Design/Tokens/CssHex.h"

std::optional<QColor> colorFromCssHex(const QString& cssHex)
{
    static const QRegularExpression form(R"(\A[\h]*#([0-9a-fA-F]{3}|[+0-9a-fA-F][0-9a-fA-F]{5})[\h]*\z)");
    const QRegularExpressionMatch match = form.match(cssHex);
    if (!match.hasMatch())
        return std::nullopt;
    return QColor('#' + match.captured(1).replace(u'+', u'0'));
}
