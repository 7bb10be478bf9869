/*
 * Holds which library sheets are open and announces changes through one signal; the creating-set
 * flag alone lives in `AppModel`, whose signal is passed on.
 */
#include "Views/Common/SheetPresenter.h"

#include "State/Library/AppModel.h"
#include "Support/Settings.h"

// The mere presence of the setting opens the add-app sheet from the beginning.
SheetPresenter::SheetPresenter(AppModel& app)
    : m_app(app)
    , m_isAddingApp(app.settings().string("debug.addAppStep").has_value())
{
    // `setCreatingSet` emits nothing itself, so this link is what tells QML.
    connect(&app, &AppModel::isCreatingSetChanged, this, &SheetPresenter::changed);
}

bool SheetPresenter::isCreatingSet() const
{
    return m_app.isCreatingSet();
}

void SheetPresenter::setCreatingSet(bool isCreating)
{
    m_app.setCreatingSet(isCreating);
}

void SheetPresenter::addApp()
{
    m_isAddingApp = true;
    emit changed();
}

void SheetPresenter::editApp(const QString& appId)
{
    m_editingApp = appId;
    emit changed();
}

void SheetPresenter::addPage()
{
    m_isAddingPage = true;
    emit changed();
}

void SheetPresenter::chooseLanguages(const QString& setId)
{
    m_choosingLanguagesFor = setId.isEmpty() ? m_app.activeSet() : setId;
    emit changed();
}
