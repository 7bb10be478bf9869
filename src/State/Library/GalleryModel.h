#pragma once

#include "State/Library/CutTitles.h"
#include "State/Library/PageOrder.h"

#include <QSet>

class AppModel;
class FileDialogs;

/// How long the gallery waits between its requests; tests shorten the waits.
struct GalleryPace {
    std::chrono::milliseconds poll{1500};
    std::chrono::milliseconds retry{4000};
    /// The other platform and appearance wait, so that they do not compete with what the user is looking at.
    std::chrono::milliseconds neighbours{4000};
};

/// The state behind the gallery of the active set: which renders are ready, the order of each language's row, and
/// the exports. No operation throws; what the user should know goes to `errorMessage`.
class GalleryModel : public QObject {
    Q_OBJECT

public:
    GalleryModel(AppModel& app, FileDialogs& dialogs, GalleryPace pace = {}, QObject* parent = nullptr);

    /// One "language:page" for each finished render; nothing from `start` until the first reply.
    const std::optional<QSet<QString>>& ready() const { return m_ready; }
    bool isReady(const QString& locale, const QString& page) const;
    int pendingCount() const { return m_pendingCount; }
    OrderDocument order() const;
    /// The language of the zip being exported, or "*" for all.
    const std::optional<QString>& exporting() const { return m_exporting; }
    bool regenerating() const { return m_regenerating; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    void setErrorMessage(const std::optional<QString>& message);

    /// Has the set rendered for the current platform and appearance, and follows that until nothing is pending.
    /// It does not follow the selection: start it again after a change.
    void start();
    void stop();
    /// Discards the cached renders and starts again.
    QCoro::Task<> regenerate();

    QCoro::Task<> loadOrder();
    QStringList row(const QString& locale, const QList<SetPage>& pages) const;
    QCoro::Task<> saveRow(QStringList row, QString locale);

    /// Without a language, all of the set's. An export that holds cut titles waits for `answerCutTitles` first.
    QCoro::Task<> exportZip(std::optional<QString> locale = {});
    /// `index` is the page's place in its row, from 0.
    QCoro::Task<> exportOne(QString page, QString locale, int index);
    /// The titles that the export waiting for an answer would ship cut off; empty when none waits.
    const QList<CutTitle>& cutTitlesToConfirm() const { return m_cutTitlesToConfirm; }
    void answerCutTitles(bool exportAnyway);

signals:
    void readyChanged();
    void pendingCountChanged();
    void orderChanged();
    void exportingChanged();
    void cutTitlesToConfirmChanged();
    /// A file was written, and this tells the user so.
    void exported(const QString& message);
    void regeneratingChanged();
    void errorMessageChanged();

private:
    /// What one `start` works on. It ends when its token is no longer the current one.
    struct Run {
        int token = 0;
        QString set;
        DeviceOS os;
        ThemeName theme;
    };

    bool isCurrent(const Run& run) const { return run.token == m_runToken; }
    QCoro::Task<> poll(Run run);
    QCoro::Task<> warmNeighbours(Run run);
    void setProgress(const std::optional<QSet<QString>>& ready, int pendingCount);

    /// True when the pages show their titles whole, or the user wants them anyway.
    QCoro::Task<bool> confirmCutTitles(QString set, QList<SetPage> pages, QStringList locales, DeviceOS os,
                                       ThemeName theme);
    QCoro::Task<> saveZip(QUrl url, QString name);
    QCoro::Task<> savePicture(QUrl url, QString name);
    /// A failure becomes `errorMessage`, unless the user called the work off.
    QCoro::Task<> reportingFailure(QCoro::Task<> task);

    AppModel& m_app;
    APIClient& m_client;
    FileDialogs& m_dialogs;
    const GalleryPace m_pace;
    PageOrder m_order;

    int m_runToken = 0;
    std::optional<QSet<QString>> m_ready;
    int m_pendingCount = 0;
    std::optional<QString> m_exporting;
    QList<CutTitle> m_cutTitlesToConfirm;
    Completion<bool> m_cutTitlesAnswer;
    bool m_regenerating = false;
    std::optional<QString> m_errorMessage;
};
