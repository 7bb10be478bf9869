#pragma once

#include "Net/Replies.h"
#include "Views/Common/ViewState.h"

#include <QVariantMap>

/// The texts inside the open page's built-in screen.
class ScreenTextsState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString filter MEMBER m_filter NOTIFY entriesChanged)
    /// Those that match the filter, each with its `key` and the designed `text`. Typing in one does not renew the list.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)
    /// The present text of every entry, by key.
    Q_PROPERTY(QVariantMap values READ values NOTIFY changed)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY changed)

public:
    QVariantList entries() const;
    QVariantMap values() const;
    bool hasChanges() const;

    Q_INVOKABLE void setValue(const QString& key, const QString& text);
    Q_INVOKABLE void reset();

signals:
    void entriesChanged();

private:
    void start() override;
    void adoptEntries();
    QString valueOf(const ScreenTextEntry& entry) const;

    QList<ScreenTextEntry> m_entries;
    QString m_filter;
};
