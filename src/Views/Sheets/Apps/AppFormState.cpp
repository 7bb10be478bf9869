/*
 * Implements the link, platform and folder rules of the form. Choosing and removing a folder both
 * end in `editFolder`, and a cancelled dialog changes nothing.
 */
#include "Views/Sheets/Apps/AppFormState.h"

#include "State/FileDialogs.h"
#include "Support/Async.h"
#include "Support/Text.h"

#include <QDir>

bool AppFormState::hasLink() const
{
    return !text::isBlank(m_link);
}

QString AppFormState::folderName() const
{
    const QString name = QFileInfo(codeFolder()).fileName();
    // The root folder "/" has no file name, so its whole path is shown.
    return name.isEmpty() ? codeFolder() : name;
}

QString AppFormState::folderParent() const
{
    return m_codeFolder ? QFileInfo(*m_codeFolder).path() : QString();
}

void AppFormState::togglePlatform(const QString& name)
{
    const std::optional<DeviceOS> os = deviceOS(name);
    if (!os)
        return;
    // Adding needs no permission; taking away is up to `canRemovePlatform`.
    if (!m_profile.platforms.contains(*os))
        m_profile.platforms.insert(*os);
    else if (canRemovePlatform())
        m_profile.platforms.erase(*os);
    // Sent even after a refused removal, so that a bound control reads the real state again.
    emit changed();
}

QCoro::Task<> AppFormState::askForFolder()
{
    const QString title = "Choose the folder that holds " + (m_name.isEmpty() ? "the app" : m_name) + "’s source code";
    if (const auto folder = co_await whileAlive(this, services().dialogs.chooseFolder(title, "Connect")))
        editFolder(QDir::cleanPath(*folder));
}

void AppFormState::editFolder(const std::optional<QString>& folder)
{
    m_isFolderEdited = true;
    change(m_codeFolder, folder);
}
