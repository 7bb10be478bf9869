#pragma once

#include "Views/Sheets/Apps/AppFormState.h"
#include "Views/Sheets/EditApp/AppIcon.h"

#include <QUrl>

/// The settings of one app. Nothing reaches the library before `save`, except linking and deleting.
class EditAppState : public AppFormState {
    Q_OBJECT
    QML_ELEMENT
    /// Can be set once. Linking gives the app another id.
    Q_PROPERTY(QString appId READ appId WRITE open NOTIFY changed REQUIRED)
    Q_PROPERTY(QString developer MEMBER m_developer NOTIFY changed)
    /// Only an unlisted app has a name, a developer and an icon of its own, and can be linked.
    Q_PROPERTY(bool isUnlisted READ isUnlisted NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString initial READ initial NOTIFY changed)
    /// The stored icon, unless it is to be replaced or removed.
    Q_PROPERTY(QUrl iconUrl READ iconUrl NOTIFY changed)
    Q_PROPERTY(QImage newIcon READ newIcon NOTIFY newIconChanged)
    Q_PROPERTY(bool hasIcon READ hasIcon NOTIFY changed)
    Q_PROPERTY(bool hasListing READ hasListing NOTIFY changed)
    Q_PROPERTY(bool isLinking READ isLinking NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(int ownedSets READ ownedSets NOTIFY changed)
    Q_PROPERTY(QString deleteTitle READ deleteTitle NOTIFY changed)
    Q_PROPERTY(QString deleteMessage READ deleteMessage NOTIFY changed)
    Q_PROPERTY(QString deleteWithSetsText READ deleteWithSetsText NOTIFY changed)

public:
    QString appId() const { return m_appId; }
    void open(const QString& appId);
    bool isUnlisted() const;
    QString title() const;
    QString initial() const;
    QUrl iconUrl() const;
    QImage newIcon() const { return m_newIcon ? m_newIcon->image : QImage(); }
    bool hasIcon() const;
    bool hasListing() const { return !listingUrl().isEmpty(); }
    bool isLinking() const { return m_isLinking; }
    bool canSave() const;
    int ownedSets() const;
    QString deleteTitle() const;
    QString deleteMessage() const;
    QString deleteWithSetsText() const;

    Q_INVOKABLE void chooseIcon() { askForIcon(); }
    Q_INVOKABLE void removeIcon() { editIcon(std::nullopt, true); }
    Q_INVOKABLE void linkToStore() { link(); }
    Q_INVOKABLE void openListing();
    Q_INVOKABLE void save();
    Q_INVOKABLE void deleteApp(bool withSets);

signals:
    void newIconChanged();

private:
    void start() override;
    bool canRemovePlatform() const override { return m_profile.platforms.size() > 1; }
    std::optional<AppSummary> summary() const;
    QUrl listingUrl() const;
    void load();
    void editIcon(const std::optional<AppIcon>& icon, bool removes);
    QCoro::Task<> askForIcon();
    QCoro::Task<> link();

    QString m_appId;
    QString m_developer;
    std::optional<AppIcon> m_newIcon;
    bool m_removesIcon = false;
    bool m_isLinking = false;
};
