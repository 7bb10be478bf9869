#pragma once

#include "Net/AppConfig.h"
#include "Views/Sheets/SheetState.h"

#include <QVariantList>

/// A new set for the active app, and the way it starts.
class NewSetState : public SheetState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(Start way MEMBER m_way NOTIFY changed)
    /// The id of the set that an update copies.
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY changed)
    /// Each { value, label }, the newest set first.
    Q_PROPERTY(QVariantList sources READ sources NOTIFY sourcesChanged)
    Q_PROPERTY(QString appName READ appName NOTIFY changed)
    /// The name that the set gets when none is typed.
    Q_PROPERTY(QString defaultName READ defaultName NOTIFY changed)
    Q_PROPERTY(bool hasCode READ hasCode NOTIFY changed)

public:
    enum Start { Generate, Update, Blank };
    Q_ENUM(Start)

    QString source() const;
    void setSource(const QString& id) { change(m_source, id); }
    QVariantList sources() const;
    QString appName() const;
    QString defaultName() const;
    bool hasCode() const;

    Q_INVOKABLE void create();

signals:
    void sourcesChanged();

private:
    void start() override;
    QString setName() const;

    QString m_name;
    Start m_way = Blank;
    QString m_source;
};

/// By the time of creation that ends their ids. Sets without one come last, in the order given.
QList<KesmoSet> newestFirst(const QList<KesmoSet>& sets);
