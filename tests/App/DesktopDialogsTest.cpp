/*
 * Opens the real file dialogs and reads the texts on them. Each ask returns a task that stays
 * pending while its dialog is open, so a test finds the dialog, inspects it, rejects it and only
 * then awaits the answer, which must be empty.
 */
#include "App/DesktopDialogs.h"
#include "App/QtTranslations.h"
#include "support/Testing.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>

namespace {

/// The dialog in front. Here the desktop offers none of its own, so it is the one that Qt draws.
QFileDialog* shownDialog()
{
    QFileDialog* shown = nullptr;
    // The result is dropped because a timeout shows in the return value: the pointer stays null,
    // and the callers assert on it.
    std::ignore = eventually([&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
                shown = dialog;
        return shown != nullptr;
    });
    return shown;
}

TEST(DesktopDialogs, EveryButtonHasItsText)
{
    DesktopDialogs desktop;
    FileDialogs& dialogs = desktop;
    // Each ask is paired with the text its confirming button must show; the second one replaces
    // the usual "Open" with its own.
    const std::pair<std::function<QCoro::Task<std::optional<QString>>()>, QString> asks[]{
        {[&] { return dialogs.choosePicture("Add Image"); }, "Open"},
        {[&] { return dialogs.choosePicture("Choose Image", "Use as Icon"); }, "Use as Icon"},
        {[&] { return dialogs.chooseFolder("Connect the Code", "Connect"); }, "Connect"},
        {[&] { return dialogs.chooseSaveFile("home.png"); }, "Save"},
    };
    for (const auto& [ask, confirmText] : asks) {
        QCoro::Task<std::optional<QString>> answer = ask();
        QFileDialog* const dialog = shownDialog();
        ASSERT_TRUE(dialog) << confirmText.toStdString();

        QStringList texts;
        // The ampersand that marks a button's shortcut key is part of its text, so it is removed
        // before comparing.
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->isVisible())
                texts.append(button->text().remove(u'&'));
        EXPECT_TRUE(texts.contains(confirmText)) << texts.join(" | ").toStdString();
        EXPECT_FALSE(texts.contains("")) << texts.join(" | ").toStdString();

        // Closes this dialog before the next turn, in which shownDialog() would otherwise find it
        // still visible.
        dialog->reject();
        EXPECT_EQ(await(std::move(answer)), std::nullopt);
    }
}

TEST(DesktopDialogs, SpeakOneLanguageWithTheirNumbersAndDates)
{
    const struct {
        QLocale locale;
        bool hasWords;
        QString lookIn;
        QString cancel;
    } cases[]{
        {QLocale(QLocale::German, QLocale::Germany), true, "Suchen in:", "Abbrechen"},
        {QLocale(QLocale::English, QLocale::UnitedStates), false, "Look in:", "Cancel"},
    };
    for (const auto& [locale, hasWords, lookIn, cancel] : cases) {
        // Held for the whole turn and made before the dialog: a QTranslator leaves the application
        // when it is destroyed, so the German words do not reach the English case. That case needs
        // no translator, hence the null expected there.
        const std::unique_ptr<QTranslator> words = translateQtDialogs(locale);
        EXPECT_EQ(words != nullptr, hasWords) << locale.name().toStdString();

        DesktopDialogs desktop;
        QCoro::Task<std::optional<QString>> answer = desktop.choosePicture("Add Image", "");
        QFileDialog* const dialog = shownDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->labelText(QFileDialog::LookIn), lookIn);
        const auto* const buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_TRUE(buttons);
        EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().remove(u'&'), cancel);
        dialog->reject();
        EXPECT_EQ(await(std::move(answer)), std::nullopt);
    }
}

} // namespace
