#pragma once

#include "State/Generation/ScreenshotGenerator.h"

class AppModel;
class EditorModel;
class GeneratedPages;
class UpdatedPages;

/// The application's side of generation: when it is on offer, the one job there is, and where its results go.
class GenerationModel : public QObject {
    Q_OBJECT

public:
    GenerationModel(AppModel& app, EditorModel& editor, QObject* parent = nullptr);
    ~GenerationModel() override;

    /// The active app has a code folder, and a set of its own is shown.
    bool canGenerate() const;
    /// As `canGenerate`, and the set has a page whose screen is a picture.
    bool canUpdate() const;

    /// Null when there is none. A job stays after it has ended, until it is closed or replaced, or its set is deleted.
    ScreenshotGenerator* generator() const { return m_generator; }
    bool isShowingGenerate() const { return m_isShowingGenerate; }
    void setShowingGenerate(bool isShowing);

    /// The owner's notes about the app, by their label, for the tool to read.
    const QMap<QString, QString>& generateProfile() const { return m_generateProfile; }
    void setGenerateProfile(const QMap<QString, QString>& profile) { m_generateProfile = profile; }

    // Each shows the sheet, with the job of its kind that is under way for the active set, or else a new one.
    // Without a code folder nothing happens.
    void openGenerate();
    void openUpdate();
    /// Stops the job and lets go of it.
    void closeJob();

    // These prepare the job's own set, whichever is active, and then start the job. They throw why they could not.
    QCoro::Task<> startRender(DetectedTool tool);
    QCoro::Task<> startUpdate(DetectedTool tool);

signals:
    /// `canGenerate` or `canUpdate` may have changed.
    void availabilityChanged();
    /// The previous job lives until control returns to the event loop.
    void generatorChanged();
    void isShowingGenerateChanged();

private:
    std::optional<QString> activeCodeFolder() const;
    bool hasJobForActiveSet() const;
    ScreenshotGenerator* makeJob(const QString& folder);
    void replaceJob(ScreenshotGenerator* job);
    QCoro::Task<> store(const ScreenshotGenerator& job, ScreenResults results);
    /// A set whose generation ended before its pages were made says so when it is opened next, in this launch or a
    /// later one.
    void noteUnfinished(const ScreenshotGenerator& job);
    void reportUnfinished();

    AppModel& m_app;
    EditorModel& m_editor;
    std::unique_ptr<GeneratedPages> m_generated;
    std::unique_ptr<UpdatedPages> m_updated;
    ScreenshotGenerator* m_generator = nullptr;
    bool m_isShowingGenerate = false;
    QMap<QString, QString> m_generateProfile;
};
