#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AppModel;

/// Which of the library's sheets is open. Any view opens one with a call such as `services.sheets.addApp()`;
/// `LibrarySheets` shows it.
class SheetPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes it")
    Q_PROPERTY(bool isAddingApp MEMBER m_isAddingApp NOTIFY changed)
    Q_PROPERTY(bool isCreatingSet READ isCreatingSet WRITE setCreatingSet NOTIFY changed)
    Q_PROPERTY(bool isAddingPage MEMBER m_isAddingPage NOTIFY changed)
    /// An app's id, or empty.
    Q_PROPERTY(QString editingApp MEMBER m_editingApp NOTIFY changed)
    /// A set's id, or empty.
    Q_PROPERTY(QString choosingLanguagesFor MEMBER m_choosingLanguagesFor NOTIFY changed)

public:
    explicit SheetPresenter(AppModel& app);

    bool isCreatingSet() const;
    void setCreatingSet(bool isCreating);

    Q_INVOKABLE void addApp();
    Q_INVOKABLE void editApp(const QString& appId);
    Q_INVOKABLE void newSet() { setCreatingSet(true); }
    Q_INVOKABLE void addPage();
    /// Without an id, of the active set.
    Q_INVOKABLE void chooseLanguages(const QString& setId = {});

signals:
    void changed();

private:
    AppModel& m_app;
    bool m_isAddingApp;
    bool m_isAddingPage = false;
    QString m_editingApp;
    QString m_choosingLanguagesFor;
};
