/*
 * Declares the state that edits a set's language codes in `m_selected` and signals changes to the
 * offered rows apart from changes to the choice, so that toggling a language does not make the
 * view read all rows again.
 */
#pragma once

#include "Views/Sheets/SheetState.h"

#include <QVariantList>

/// The choice of one set's languages.
class LanguagePickerState : public SheetState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString setId MEMBER m_setId NOTIFY changed REQUIRED)
    Q_PROPERTY(QString setName READ setName NOTIFY changed)
    /// As `languages::rows`.
    Q_PROPERTY(QVariantList offered READ offered NOTIFY offeredChanged)
    Q_PROPERTY(QStringList selected READ selected NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)

public:
    QString setName() const;
    QVariantList offered() const;
    QStringList selected() const { return m_selected; }
    QString summary() const;

    Q_INVOKABLE void toggle(const QString& code);
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void selectNone() { change(m_selected, {}); }
    Q_INVOKABLE void save();

signals:
    void offeredChanged();

private:
    void start() override;

    QString m_setId;
    // Codes in the order of picking, not of the offer; empty counts as every language in
    // `summary`.
    QStringList m_selected;
};
