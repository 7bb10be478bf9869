/*
 * Maps a yes-or-no switch onto the editor's style scope and keeps no copy of it: `setShared`
 * writes to the editor, whose signal then makes the view read the value again.
 */
#include "Views/Sheets/Languages/LanguageScopeState.h"

#include "State/Editor/EditorModel.h"
#include "State/Library/AppModel.h"
#include "Views/Common/LanguageLists.h"

void LanguageScopeState::start()
{
    follow(app(), &AppModel::configChanged, &AppModel::activeLocaleChanged);
    follow(editor(), &EditorModel::styleScopeChanged);
}

bool LanguageScopeState::isShared() const
{
    return editor().styleScope() == StyleScope::all;
}

void LanguageScopeState::setShared(bool isShared)
{
    editor().setStyleScope(isShared ? StyleScope::all : StyleScope::locale);
}

QString LanguageScopeState::language() const
{
    return languages::current(app()).nativeName;
}
