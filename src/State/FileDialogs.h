#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>

#include <optional>

/// Asks the user for a place on disk. The application shows the desktop's dialogs; tests answer by themselves.
/// Each operation gives nothing when the user cancels.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    virtual QCoro::Task<std::optional<QString>> chooseSaveFile(QString suggestedName) = 0;
    /// A picture in any format that can be imported. Without `confirmText` the button has the desktop's own title.
    virtual QCoro::Task<std::optional<QString>> choosePicture(QString title, QString confirmText = {}) = 0;
    virtual QCoro::Task<std::optional<QString>> chooseFolder(QString title, QString confirmText = {}) = 0;
};
