#pragma once

#include "Views/Common/RowList.h"
#include "Views/Generate/GenerateWording.h"
#include "Views/Generate/JobViewState.h"

/// Leads through the four steps of the generate sheet. It lives as long as the sheet; the job goes on without it.
class GenerateFlow : public JobViewState {
    Q_OBJECT
    QML_ELEMENT
    // The frame.
    Q_PROPERTY(Step step READ step NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString primaryText READ primaryText NOTIFY changed)
    /// Whether the primary button leads on, and so takes Return, rather than stopping or closing.
    Q_PROPERTY(bool primaryLeadsOn READ primaryLeadsOn NOTIFY changed)
    Q_PROPERTY(bool isPrimaryEnabled READ isPrimaryEnabled NOTIFY changed)
    /// The name of the tool while the footer offers to change it.
    Q_PROPERTY(QString changeableTool READ changeableTool NOTIFY changed)
    // The job.
    Q_PROPERTY(bool isDiscovering READ isDiscovering NOTIFY changed)
    Q_PROPERTY(bool isRendering READ isRendering NOTIFY changed)
    Q_PROPERTY(bool hasFailed READ hasFailed NOTIFY changed)
    Q_PROPERTY(QString failure READ failure NOTIFY changed)
    Q_PROPERTY(QString lastActivity READ lastActivity NOTIFY changed)
    // The tool step.
    Q_PROPERTY(bool isLoadingTools READ isLoadingTools NOTIFY changed)
    /// The name of the remembered tool if it is no longer installed.
    Q_PROPERTY(QString missingAI READ missingAI NOTIFY changed)
    Q_PROPERTY(RowList* tools READ tools CONSTANT)
    // The screens step.
    Q_PROPERTY(RowList* screens READ screens CONSTANT)
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY changed)
    Q_PROPERTY(bool areAllSelected READ areAllSelected NOTIFY changed)
    Q_PROPERTY(QVariantMap look READ look NOTIFY findingsChanged)
    /// A `QImage` for each of the first stickers that can be read.
    Q_PROPERTY(QVariantList stickers READ stickers NOTIFY findingsChanged)
    // The style step.
    Q_PROPERTY(QVariantMap support READ support NOTIFY findingsChanged)
    Q_PROPERTY(RowList* directions READ directions CONSTANT)
    Q_PROPERTY(bool asksForProof READ asksForProof NOTIFY changed)
    Q_PROPERTY(QString rating READ rating WRITE setRating NOTIFY changed)
    Q_PROPERTY(QString review READ review WRITE setReview NOTIFY changed)
    // The render step.
    Q_PROPERTY(bool isPreparing READ isPreparing NOTIFY changed)
    Q_PROPERTY(RowList* notices READ notices CONSTANT)
    Q_PROPERTY(RowList* progress READ progress CONSTANT)

public:
    enum Step { Tool, Screens, Style, Render };
    Q_ENUM(Step)

    Step step() const { return m_step; }
    QString symbol() const { return m_heading.symbol; }
    QString title() const { return m_heading.title; }
    QString subtitle() const { return m_heading.subtitle; }
    QString error() const;
    QString primaryText() const;
    bool primaryLeadsOn() const { return primary() != Primary::stop && primary() != Primary::close; }
    bool isPrimaryEnabled() const;
    QString changeableTool() const;
    Q_INVOKABLE void activatePrimary();
    /// One step back; from the screens, that also stops their discovery.
    Q_INVOKABLE void goBack();

    bool isDiscovering() const { return m_shown.phase == JobPhase::discovering; }
    bool isRendering() const { return m_shown.phase == JobPhase::rendering; }
    bool hasFailed() const { return m_shown.phase == JobPhase::failed; }
    QString failure() const { return m_shown.failure.value_or(""); }
    QString lastActivity() const { return m_shown.steps.isEmpty() ? "" : m_shown.steps.last().text.simplified(); }
    Q_INVOKABLE void retry();

    bool isLoadingTools() const { return m_isLoadingTools; }
    QString missingAI() const { return m_missingAI ? label(*m_missingAI) : ""; }
    RowList* tools() { return &m_toolRows; }
    Q_INVOKABLE void chooseTool(const QString& id);
    Q_INVOKABLE void lookAgain() { loadTools(); }

    RowList* screens() { return &m_screenRows; }
    QString selectionText() const;
    bool areAllSelected() const { return m_shown.selected.size() == m_shown.screens.size(); }
    QVariantMap look() const;
    QVariantList stickers() const { return m_stickers; }
    Q_INVOKABLE void toggleScreen(const QString& id);
    Q_INVOKABLE void toggleAllScreens();

    QVariantMap support() const;
    RowList* directions() { return &m_directionRows; }
    bool asksForProof() const { return m_shown.direction == StyleDirection::socialProof; }
    QString rating() const { return m_shown.rating; }
    QString review() const { return m_shown.review; }
    void setRating(const QString& rating);
    void setReview(const QString& review);
    Q_INVOKABLE void chooseDirection(const QString& id);

    bool isPreparing() const { return m_isPreparing; }
    RowList* notices() { return &m_noticeRows; }
    RowList* progress() { return &m_progressRows; }

signals:
    void findingsChanged();

private:
    enum class Primary { useTool, pickStyle, render, stop, done, close };

    void adopt(ScreenshotGenerator& job) override;
    void refresh(const ScreenshotGenerator& job) override;
    JobHeading heading(const ScreenshotGenerator& job) const;
    Primary primary() const;
    void goTo(Step step);

    std::optional<DetectedTool> tool() const;
    QCoro::Task<> loadTools();
    void useTool();
    QCoro::Task<> startUpdate(DetectedTool tool);
    QCoro::Task<> startRender();
    QCoro::Task<> loadStickers();

    Step m_step = Tool;
    QList<DetectedTool> m_tools;
    std::optional<AITool> m_chosen;
    std::optional<AITool> m_missingAI;
    bool m_isLoadingTools = true;
    /// The set's pages are being collected for an update, or stored for a render.
    bool m_isPreparing = false;
    QString m_error;

    JobState m_shown;
    bool m_isAllDone = false;
    JobHeading m_heading;
    QVariantList m_stickers;
    RowList m_toolRows;
    RowList m_screenRows;
    RowList m_directionRows;
    RowList m_noticeRows;
    RowList m_progressRows;
};
