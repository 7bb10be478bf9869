#pragma once

#include "State/FileDialogs.h"

class QFileDialog;

/// The desktop's own file dialogs. Each opens in the folder where the last one ended.
class DesktopDialogs : public FileDialogs {
public:
    DesktopDialogs();

    QCoro::Task<std::optional<QString>> chooseSaveFile(QString suggestedName) override;
    QCoro::Task<std::optional<QString>> choosePicture(QString title, QString confirmText) override;
    QCoro::Task<std::optional<QString>> chooseFolder(QString title, QString confirmText) override;

private:
    /// Shows the dialog, which deletes itself when it has been answered.
    QCoro::Task<std::optional<QString>> ask(QFileDialog* dialog);

    QString m_folder;
};
