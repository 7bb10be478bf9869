/*
 * Shows and edits the screenshot for the open page, platform, language and appearance.
 * `listScreens` keeps the list of the set's stored screens, and `shownScreen` searches it for the
 * one that matches best; `hint`, `canRemove` and both edits rest on that answer. Whether there is
 * a picture at all comes from the editor, not from the list.
 */
#include "Views/Inspector/Wells/ScreenWell.h"

#include "Net/APIClient.h"
#include "State/Editor/EditorModel.h"
#include "State/Library/AppModel.h"

void ScreenWell::start()
{
    follow(editor(), &EditorModel::picturesChanged);
    follow(app(), &AppModel::activePageChanged, &AppModel::activeLocaleChanged, &AppModel::osChanged,
           &AppModel::themeChanged);
    // Whatever stores or removes a screen raises the render version.
    for (const auto signal : {&AppModel::activeSetChanged, &AppModel::renderVersionChanged})
        connect(&app(), signal, this, [this] { listScreens(); });
    listScreens();
}

QCoro::Task<> ScreenWell::listScreens()
{
    // A newer call raises `m_token`, so an overtaken answer is dropped: with calls 1 and 2
    // running, answer 1 finds 2 here.
    const int token = ++m_token;
    // `isBorrowed` is false for an empty list, so the old set's screens cannot make the new
    // picture look borrowed during the wait.
    change(m_screens, {});
    const auto screens = co_await whileAlive(this, attempt(services().client.screenSlots(app().activeSet())));
    if (token == m_token && screens)
        change(m_screens, *screens);
}

std::optional<ScreenSlot> ScreenWell::shownScreen() const
{
    using Choices = std::array<std::optional<QString>, 2>;
    // Appearance outranks language. For theme T and locale "de" the order is T with "de", T
    // without a locale, "de" without an appearance, then neither.
    for (const auto& appearance : Choices{rawValue(app().theme()), std::nullopt}) {
        for (const auto& locale : Choices{app().activeLocale(), std::nullopt}) {
            const ScreenSlot screen{app().activePage().value_or(""), rawValue(app().os()), locale, appearance};
            if (m_screens.contains(screen))
                return screen;
        }
    }
    return std::nullopt;
}

bool ScreenWell::isSet() const
{
    return editor().pictures().hasScreen;
}

QUrl ScreenWell::url() const
{
    // `v` gives the picture a new address after each change, so that one cached under the old
    // address is not shown.
    return APIClient::url("/api/screen",
                          {{"set", app().activeSet()},
                           {"page", app().activePage()},
                           {"os", rawValue(app().os())},
                           {"locale", app().activeLocale()},
                           {"appearance", rawValue(app().theme())},
                           {"v", QString::number(app().renderVersion())}});
}

QString ScreenWell::hint() const
{
    const QString appearance = rawValue(app().theme());
    if (isBorrowed())
        return "This is the " + rawValue(other(app().theme())) + " screenshot, until " + appearance + " has its own.";
    return "The " + appearance + " " + displayName(app().os()) + " screen, "
        + (isLanguagesOwn() ? "in this language only." : "in every language.");
}

QCoro::Task<> ScreenWell::onPick(QByteArray data)
{
    return editor().setScreen(data, isLanguagesOwn());
}

QCoro::Task<> ScreenWell::onRemove()
{
    return editor().removeScreen(isLanguagesOwn());
}
