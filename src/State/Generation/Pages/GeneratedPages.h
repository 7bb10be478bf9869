#pragma once

#include "Net/Style/KesmoStyle.h"
#include "State/Generation/Replies/ScreenResult.h"
#include "State/Generation/StyleDirection.h"

#include <QCoro/QCoroTask>
#include <QObject>

class AppModel;
class EditorModel;

/// Makes the pages for the screens that are to be generated, and stores on them what the job made.
class GeneratedPages : public QObject {
public:
    /// What the pages of one job have in common.
    struct Look {
        std::optional<QString> font;
        StyleDirection direction = StyleDirection::minimal;
        /// The ids of all chosen screens.
        QStringList order;
    };

    GeneratedPages(AppModel& app, EditorModel& editor);

    /// The set's pages become one for each screen, and their source files are remembered.
    QCoro::Task<> preparePages(QString set, QList<FoundScreen> screens);

    /// Stores titles, styles and layers, fits the titles and refreshes the renders. When a document could not be read
    /// or saved, that failure is thrown at the end.
    QCoro::Task<> saveGenerated(ScreenResults results, QString set, Look look);

private:
    /// The asset of each sticker file that could be uploaded, by its path.
    QCoro::Task<QMap<QString, QString>> uploadStickers(ScreenResults results, QString set);
    /// Gives the styles as stored with the results.
    QCoro::Task<StylesDocument> storeDocuments(ScreenResults results, QString set, Look look,
                                               QMap<QString, QString> uploaded);
    /// Without `landed`, each pass takes the title's size as it measures it for its own.
    QCoro::Task<> fitTitles(QStringList pages, QString set, std::optional<StylesDocument> landed);

    AppModel& m_app;
    EditorModel& m_editor;
};

/// The language codes of a set; English while the library's configuration is unknown.
QStringList localeCodes(const AppModel& app, const QString& set);
