#include "App/DesktopDialogs.h"

#include "Support/Completion.h"
#include "Support/Pictures.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QWindow>

namespace {

/// Qt's own dialog, which serves where the desktop has none, shows an empty text as it stands: a button without words.
void setConfirmText(QFileDialog* dialog, const QString& text)
{
    if (!text.isEmpty())
        dialog->setLabelText(QFileDialog::Accept, text);
}

} // namespace

DesktopDialogs::DesktopDialogs()
    : m_folder(QDir::homePath())
{
}

QCoro::Task<std::optional<QString>> DesktopDialogs::chooseSaveFile(QString suggestedName)
{
    auto* const dialog = new QFileDialog(nullptr, "Export", m_folder);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QFileInfo(suggestedName).suffix());
    dialog->selectFile(suggestedName);
    return ask(dialog);
}

QCoro::Task<std::optional<QString>> DesktopDialogs::choosePicture(QString title, QString confirmText)
{
    // Some desktops match patterns by case, and cameras name their files in capitals.
    QStringList patterns;
    for (const QString& extension : pictures::extensions())
        patterns << "*." + extension << "*." + extension.toUpper();

    auto* const dialog = new QFileDialog(nullptr, title, m_folder, "Pictures (" + patterns.join(u' ') + ")");
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    setConfirmText(dialog, confirmText);
    return ask(dialog);
}

QCoro::Task<std::optional<QString>> DesktopDialogs::chooseFolder(QString title, QString confirmText)
{
    auto* const dialog = new QFileDialog(nullptr, title, m_folder);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    setConfirmText(dialog, confirmText);
    return ask(dialog);
}

QCoro::Task<std::optional<QString>> DesktopDialogs::ask(QFileDialog* dialog)
{
    const Completion<std::optional<QString>> answer;
    QObject::connect(dialog, &QDialog::finished, dialog, [this, dialog, answer](int result) {
        const QString path = result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
        if (!path.isEmpty())
            m_folder = QFileInfo(path).path();
        answer.resolve(path.isEmpty() ? std::nullopt : std::optional(path));
        dialog->deleteLater();
    });

    // Our windows are no widgets, so the dialog is tied to the one in front through its native window.
    dialog->winId();
    dialog->windowHandle()->setTransientParent(QGuiApplication::focusWindow());
    dialog->open();
    return answer.wait();
}
