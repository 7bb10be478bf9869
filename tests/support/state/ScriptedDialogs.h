#pragma once

#include "State/FileDialogs.h"

/// File dialogs that a test answers beforehand. One without an answer is cancelled.
class ScriptedDialogs : public FileDialogs {
public:
    /// The paths that the next dialogs give, in order.
    QStringList answers;
    /// The suggested name or the title of each dialog that was shown.
    QStringList shown;

    QCoro::Task<std::optional<QString>> chooseSaveFile(QString suggestedName) override { return ask(suggestedName); }
    QCoro::Task<std::optional<QString>> choosePicture(QString title, QString) override { return ask(title); }
    QCoro::Task<std::optional<QString>> chooseFolder(QString title, QString) override { return ask(title); }

private:
    QCoro::Task<std::optional<QString>> ask(QString caption)
    {
        shown.append(caption);
        co_return answers.isEmpty() ? std::nullopt : std::optional(answers.takeFirst());
    }
};
