#pragma once

#include "Views/Common/ViewState.h"
#include "Views/Gallery/GalleryContent.h"

#include <QCoro/QCoroTask>
#include <QVariantList>

/// Keeps the gallery in step with the selection and the editor's changes, and runs the gallery model while the gallery
/// is in front. Behind the editor it stands still and asks for no picture.
class GalleryState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind READ kind NOTIFY changed)
    /// As `languages::rows`.
    Q_PROPERTY(QVariantList languages READ languages NOTIFY languagesChanged)
    /// `{id, label}` in the set's own order.
    Q_PROPERTY(QVariantList pages READ pages NOTIFY pagesChanged)
    /// A page's width over its height.
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY changed)
    Q_PROPERTY(bool isRendering READ isRendering NOTIFY changed)
    Q_PROPERTY(QString progress MEMBER m_progress NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    /// The name of the other platform, when only that one has the set's screenshots.
    Q_PROPERTY(QString platformWithScreens READ platformWithScreens NOTIFY changed)
    Q_PROPERTY(bool isImporting READ isImporting NOTIFY changed)
    /// Which pages in which languages an export would ship with a title not shown whole; empty unless that export
    /// waits for an answer, through `answerExport`.
    Q_PROPERTY(QString exportQuestionTitle READ exportQuestionTitle NOTIFY changed)
    Q_PROPERTY(QString exportQuestion READ exportQuestion NOTIFY changed)

public:
    enum class Kind { NewLibrary, NoSets, NoPages, Pages, Listing };
    Q_ENUM(Kind)

    const GalleryContent& content() const { return m_content; }
    Kind kind() const { return m_kind; }
    QVariantList languages() const;
    QVariantList pages() const;
    double aspectRatio() const;
    bool isRendering() const;
    QString errorMessage() const;
    QString platformWithScreens() const;
    bool isImporting() const { return m_imports > 0; }
    QString exportQuestionTitle() const;
    QString exportQuestion() const;
    /// What the window says of the page's title in the language when the page does not show it whole; empty otherwise.
    QString cutTitle(const QString& locale, const QString& page) const;

    Q_INVOKABLE void dismissError();
    Q_INVOKABLE void showPlatformWithScreens();
    Q_INVOKABLE void importScreens(const QList<QUrl>& urls) { runImport(urls); }
    Q_INVOKABLE void answerExport(bool exportAnyway);

    ~GalleryState() override;

signals:
    void languagesChanged();
    void pagesChanged();
    void contentChanged();
    /// Another set is shown.
    void setChanged();
    /// Another set, platform or appearance is shown, so no earlier picture can stand in for a coming one.
    void subjectChanged();
    void imported(const QString& message);
    void exported(const QString& message);
    void cutTitlesChanged();

private:
    void start() override;
    bool isInFront() const;
    Kind currentKind() const;
    void noteEdit();
    void showSelection();
    QCoro::Task<> restart();
    QCoro::Task<> runImport(QList<QUrl> urls);
    void followProgress();
    QCoro::Task<> measureTitles(int token);

    QPointer<GalleryModel> m_model;
    GalleryContent m_content;
    Kind m_kind = Kind::Pages;
    QString m_progress;
    std::optional<DeviceOS> m_platformWithScreens;
    /// By language and page, as `cutTitle` gives them.
    QHash<std::pair<QString, QString>, QString> m_cutTitles;
    /// Counts the changes to texts, styles and pages, which leave the render version as it is.
    int m_edits = 0;
    int m_restarts = 0;
    int m_imports = 0;
};
