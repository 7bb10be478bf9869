#pragma once

#include "Views/Common/ViewState.h"

#include <QVariantList>

/// What the text panel needs beside fields: the title's wording, and the fonts and weights to choose from.
class TextDesignState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(QVariantList fonts READ fonts CONSTANT)

public:
    QString title() const;
    void setTitle(const QString& title);
    static QVariantList fonts();

    /// The options for a font, beginning with 0 for its heaviest.
    Q_INVOKABLE static QVariantList weights(const QString& font);
    /// The option that a stored weight is drawn with, which another font may have chosen.
    Q_INVOKABLE static int offeredWeight(const QString& font, double weight);

private:
    void start() override;
};
