#pragma once

#include "Views/Sheets/SheetState.h"

#include <QVariantList>

/// A new page for the active set: one of the built-in screens, or a named page for a screenshot.
class AddPageState : public SheetState {
    Q_OBJECT
    QML_ELEMENT
    /// The raw value of a `PageSource`.
    Q_PROPERTY(QString source MEMBER m_source NOTIFY changed)
    Q_PROPERTY(QString builtinId MEMBER m_builtinId NOTIFY changed)
    Q_PROPERTY(QString label MEMBER m_label NOTIFY changed)
    Q_PROPERTY(bool offersBuiltin READ offersBuiltin NOTIFY changed)
    /// The built-in screens that the set lacks, each { value, label }.
    Q_PROPERTY(QVariantList available READ available NOTIFY availableChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed)

public:
    bool offersBuiltin() const;
    QVariantList available() const;
    bool canAdd() const;

    Q_INVOKABLE void add();

signals:
    void availableChanged();

private:
    void start() override;
    void preselectBuiltin();

    QString m_source = "upload";
    QString m_builtinId;
    QString m_label;
};

/// An id made from the label's ASCII letters and digits, numbered if it is among the existing ones.
QString newPageID(const QString& label, const QStringList& existing);
