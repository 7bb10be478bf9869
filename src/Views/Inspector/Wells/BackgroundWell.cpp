/*
 * Feeds the image well with the open page's background, and passes a picked picture or a removal
 * on to the editor.
 */
#include "Views/Inspector/Wells/BackgroundWell.h"

#include "Net/APIClient.h"
#include "State/Editor/EditorModel.h"
#include "State/Library/AppModel.h"

void BackgroundWell::start()
{
    follow(editor(), &EditorModel::picturesChanged);
    follow(app(), &AppModel::activeSetChanged, &AppModel::activePageChanged, &AppModel::osChanged);
}

bool BackgroundWell::isSet() const
{
    return editor().pictures().hasBackground;
}

QUrl BackgroundWell::url() const
{
    // A new `backgroundVersion` makes a new URL, so a picture cached under the old one is not
    // shown again. Without an active page, `page` is sent empty.
    return APIClient::url("/api/background",
                          {{"set", app().activeSet()},
                           {"page", app().activePage().value_or("")},
                           {"os", rawValue(app().os())},
                           {"v", QString::number(editor().pictures().backgroundVersion)}});
}

QCoro::Task<> BackgroundWell::onPick(QByteArray data)
{
    return editor().setBackground(data);
}

QCoro::Task<> BackgroundWell::onRemove()
{
    return editor().removeBackground();
}
