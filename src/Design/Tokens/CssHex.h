#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The colour of "#" and 3 or 6 hex digits, as styles and layers hold them; nothing for any other text.
std::optional<QColor> colorFromCssHex(const QString& cssHex);

/// `colorFromCssHex` for QML.
class CssHex : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static QColor color(const QString& cssHex, const QColor& fallback)
    {
        return colorFromCssHex(cssHex).value_or(fallback);
    }
};
