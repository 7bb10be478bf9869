#pragma once

#include "Views/Sheets/AddApp/NewApp.h"
#include "Views/Sheets/Apps/AppFormState.h"

#include <QUrl>

/// The wizard that adds an app: its steps, the store lookup and the summary.
class AddAppState : public AppFormState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Step step READ step NOTIFY changed)
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY changed)
    Q_PROPERTY(bool isFound READ isFound NOTIFY changed)
    Q_PROPERTY(QString developer READ developer NOTIFY changed)
    /// The listing's icon on the steps that show it, else empty.
    Q_PROPERTY(QUrl heroIcon READ heroIcon NOTIFY changed)
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QString aboutSummary READ aboutSummary NOTIFY changed)
    Q_PROPERTY(bool hasTool READ hasTool NOTIFY changed)

public:
    enum Step { App, Platforms, Code, About, Ready };
    Q_ENUM(Step)

    Step step() const { return m_step; }
    bool canContinue() const;
    bool isFound() const { return m_found.has_value(); }
    QString developer() const { return listed("developer").value_or(""); }
    QUrl heroIcon() const;
    QString displayName() const;
    QString aboutSummary() const { return m_profile.summary(); }
    bool hasTool() const { return m_hasTool; }

    Q_INVOKABLE void advance();
    Q_INVOKABLE void back();
    Q_INVOKABLE void submitLink() { lookUp(); }

private:
    void start() override;
    std::optional<QString> listed(const QString& key) const;
    void moveTo(Step step);
    /// False when there was no link, or when a later lookup overtook this one.
    QCoro::Task<bool> lookUp();
    QCoro::Task<> leaveAppStep();
    QCoro::Task<> lookForTool();
    void finish();

    Step m_step = App;
    std::optional<StoreListing> m_found;
    /// The link, as typed, that `m_found` came from.
    QString m_lookedUpLink;
    int m_lookups = 0;
    bool m_hasTool = false;
    StoredAppId m_storedId = std::make_shared<QString>();
};
