#pragma once

#include "Net/APIClient.h"
#include "Support/Completion.h"
#include "Views/Common/ViewState.h"

/// What the sidebar lists and what its menus do. A failure goes to `errorMessage`.
class SidebarState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    /// Each { id, name, appId, languageCount, languageTip }; `appId` is empty for a set of no app.
    Q_PROPERTY(QVariantList sets READ sets NOTIFY listsChanged)
    /// Each { id, label, source }.
    Q_PROPERTY(QVariantList pages READ pages NOTIFY listsChanged)
    /// Each { appId, name }.
    Q_PROPERTY(QVariantList apps READ apps NOTIFY listsChanged)
    Q_PROPERTY(int storeScreenshotCount READ storeScreenshotCount NOTIFY changed)
    Q_PROPERTY(QString activeSet READ activeSet WRITE setActiveSet NOTIFY changed)
    Q_PROPERTY(QString activePage READ activePage WRITE setActivePage NOTIFY changed)
    Q_PROPERTY(bool isShowingAppStore READ isShowingAppStore NOTIFY changed)
    Q_PROPERTY(bool showsPages READ showsPages NOTIFY changed)
    Q_PROPERTY(bool showsLayers READ showsLayers NOTIFY changed)
    Q_PROPERTY(QString newSetTip READ newSetTip NOTIFY changed)
    /// Only to a set of the library: a page stored under any other id could not be found again.
    Q_PROPERTY(bool canAddPage READ canAddPage NOTIFY changed)
    Q_PROPERTY(QString addPageTip READ addPageTip NOTIFY changed)
    Q_PROPERTY(bool canUpdateFromCode READ canUpdateFromCode NOTIFY changed)
    Q_PROPERTY(bool canShareBackground READ canShareBackground NOTIFY changed)
    /// The library keeps at least one set, whichever app it belongs to.
    Q_PROPERTY(bool canDeleteSets READ canDeleteSets NOTIFY listsChanged)
    Q_PROPERTY(QString errorMessage MEMBER m_errorMessage NOTIFY changed)

public:
    QVariantList sets() const;
    QVariantList pages() const;
    QVariantList apps() const;
    bool canDeleteSets() const;
    int storeScreenshotCount() const;
    QString activeSet() const;
    void setActiveSet(const QString& id);
    QString activePage() const;
    void setActivePage(const QString& id);
    bool isShowingAppStore() const;
    bool showsPages() const;
    bool showsLayers() const;
    QString newSetTip() const;
    bool canAddPage() const;
    QString addPageTip() const;
    bool canUpdateFromCode() const;
    bool canShareBackground() const;

    Q_INVOKABLE void showAppStore();
    /// A name of nothing but spaces changes nothing.
    Q_INVOKABLE void renameSet(const QString& id, const QString& name);
    Q_INVOKABLE void moveSet(const QString& id, const QString& appId);
    Q_INVOKABLE void detachSet(const QString& id);
    Q_INVOKABLE void deleteSet(const QString& id);
    Q_INVOKABLE void updateFromCode(const QString& id);

    Q_INVOKABLE void renamePage(const QString& id, const QString& label);
    Q_INVOKABLE void shareBackground(const QString& id);
    Q_INVOKABLE void removePage(const QString& id);

signals:
    void listsChanged();

private:
    using PageEdit = std::function<void(QList<SetPage>&)>;

    void start() override;
    QCoro::Task<> reportFailure(QCoro::Task<> work);
    QCoro::Task<> updateSet(QString id, SetChanges changes);
    QCoro::Task<> openUpdate(QString id);
    QCoro::Task<> editPages(PageEdit edit);

    QString m_errorMessage;
    /// Settles when the latest edit of a page list has ended.
    std::optional<Completion<>> m_lastPageEdit;
};
