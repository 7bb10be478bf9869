#pragma once

#include "State/Generation/Replies/ScreenResult.h"
#include "State/Generation/UpdatePage.h"

#include <QObject>

class AppModel;
class EditorModel;

/// Gathers what a job needs to redraw the pages of a set, and puts the redrawn components in place afterwards.
class UpdatedPages : public QObject {
public:
    UpdatedPages(AppModel& app, EditorModel& editor);

    /// The pages that have a stored screen. Their pictures are written to the set's update folder, which is emptied.
    QCoro::Task<QList<UpdatePage>> updatePages(QString set);

    /// Points the layers that showed an old component at the new one, and refreshes the renders even if that fails.
    QCoro::Task<> applyUpdated(ScreenResults results, QString set);

private:
    QCoro::Task<std::optional<QString>> fetchReference(QString set, QString page, PageSlot slot);
    QCoro::Task<std::optional<UpdatePage::Component>> fetchComponent(QString set, QString asset);
    QCoro::Task<> replaceAssets(QString set, QMap<QString, QString> replacements);

    AppModel& m_app;
    EditorModel& m_editor;
};
