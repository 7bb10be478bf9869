#pragma once

#include "Net/AppConfig.h"
#include "Views/Common/ViewState.h"

#include <QCoro/QCoroTask>
#include <QVariantList>

/// The language being edited, and the active set's languages to switch among, add to and remove from.
class LanguageStripState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString activeLocale READ activeLocale WRITE setActiveLocale NOTIFY changed)
    Q_PROPERTY(QString flag READ flag NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY inSetChanged)
    // Both as `languages::rows`.
    Q_PROPERTY(QVariantList inSet READ inSet NOTIFY inSetChanged)
    Q_PROPERTY(QVariantList others READ others NOTIFY othersChanged)
    /// Narrows `others`.
    Q_PROPERTY(QString search MEMBER m_search NOTIFY othersChanged)
    Q_PROPERTY(QString error MEMBER m_error NOTIFY changed)

public:
    QString activeLocale() const;
    void setActiveLocale(const QString& code);
    QString flag() const;
    QString name() const;
    QString countText() const;
    QVariantList inSet() const;
    QVariantList others() const;

    /// Adds the language to the set, and then edits it.
    Q_INVOKABLE void add(const QString& code);
    /// Adds the first language that the search finds; false when it finds none, or nothing is searched for.
    Q_INVOKABLE bool addFirstFound();
    /// A set's last language stays.
    Q_INVOKABLE void remove(const QString& code);

signals:
    void inSetChanged();
    void othersChanged();

private:
    void start() override;
    QList<LocaleRef> found() const;
    QCoro::Task<> reportFailure(QCoro::Task<> work);

    QString m_search;
    QString m_error;
};
