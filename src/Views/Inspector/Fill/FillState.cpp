/*
 * Derives the kind of fill from the resolved colours and the presence of a picture, and turns the
 * user's choices into writes of three colours and an angle. A solid fill is three equal colours; a
 * gradient set here has its middle mixed from its ends. Getters ask the editor each time, and the
 * signals followed in `start` announce that the answers may differ. The setters take one
 * checkpoint ahead of their writes, so that the colours are undone together.
 */
#include "Views/Inspector/Fill/FillState.h"

#include "State/Editor/EditorModel.h"
#include "State/Library/AppModel.h"
#include "Support/Settings.h"
#include "Views/Inspector/Fill/HSBColor.h"

#include <cmath>

namespace {

constexpr StyleField colorFields[]{StyleField::gradFrom, StyleField::gradVia, StyleField::gradTo};

/// A neighbouring hue, clearly darker or lighter, so that a new gradient is seen to be one.
QString endColorFor(const QString& start)
{
    // The hue wraps round, 0.95 becoming 0.03. Brightness stays in range without a clamp: 0.8
    // becomes 0.55, and 0.5 becomes 0.8, the highest that the second case gives.
    const auto [h, s, b] = HSBColor::fromHex(start);
    return HSBColor{std::fmod(h + 0.08, 1), std::min(s + 0.1, 1.0), b > 0.5 ? b - 0.25 : b + 0.3}.hex();
}

} // namespace

void FillState::start()
{
    follow(editor(), &EditorModel::stylesChanged, &EditorModel::picturesChanged, &EditorModel::styleScopeChanged);
    follow(app(), &AppModel::activePageChanged, &AppModel::activeLocaleChanged);
    if (services().settings.flag("debug.fill"))
        QTimer::singleShot(std::chrono::seconds(1), this, &FillState::openRequested);
}

FillState::FillKind FillState::kind() const
{
    // A picture comes first, whatever the colours are.
    if (editor().pictures().hasBackground)
        return Image;
    // `compare` gives 0 for equal strings, so any other result reads as true. Case is ignored, as
    // #FF9500 and #ff9500 are one colour.
    const auto differs = [start = from()](const QString& color) { return start.compare(color, Qt::CaseInsensitive); };
    return differs(via()) || differs(to()) ? Gradient : Solid;
}

QString FillState::label() const
{
    switch (kind()) {
    case Solid:
        return from().toUpper().remove(u'#');
    case Gradient:
        return "Linear gradient";
    case Image:
        return "Image";
    }
    Q_UNREACHABLE();
}

QString FillState::from() const
{
    return editor().resolved().gradFrom;
}

QString FillState::via() const
{
    return editor().resolved().gradVia;
}

QString FillState::to() const
{
    return editor().resolved().gradTo;
}

double FillState::angle() const
{
    return editor().resolved().gradAngle;
}

bool FillState::canReset() const
{
    const QString page = app().activePage().value_or("");
    const KesmoStyle own = editor().styleScope() == StyleScope::all ? editor().pageStyle(page)
                                                                    : editor().localeStyle(page, app().activeLocale());
    // The angle is not among these fields, so an angle of its own does not make a reset possible.
    return kind() != Image
        && std::ranges::any_of(colorFields, [&](StyleField field) { return own[field].has_value(); });
}

void FillState::switchTo(FillKind wanted)
{
    const FillKind current = kind();
    if (wanted == current)
        return;
    if (current == Image)
        editor().removeBackground();

    if (wanted == Solid) {
        editor().checkpoint();
        // The start colour is not written here, so `from()` stays the same throughout the loop.
        for (const StyleField field : {StyleField::gradVia, StyleField::gradTo})
            editor().setStyle(field, from());
    } else if (wanted == Gradient && current == Solid) {
        editor().checkpoint();
        setGradient(from(), endColorFor(from()));
    }
}

void FillState::setSolid(const QString& color)
{
    // A drag in the picker sends many colours, which should not each become an undo step.
    editor().checkpointIfIdle();
    for (const StyleField field : colorFields)
        editor().setStyle(field, color);
}

void FillState::setStop(int stop, const QString& color)
{
    editor().checkpointIfIdle();
    // Both ends are written even if one is unchanged, because the middle has to be mixed anew.
    if (stop == 0)
        setGradient(color, to());
    else
        setGradient(from(), color);
}

void FillState::setAngle(double degrees)
{
    editor().checkpoint();
    editor().setStyle(StyleField::gradAngle, degrees);
}

void FillState::swap()
{
    editor().checkpoint();
    // Both arguments are copies taken before the first write; otherwise the second colour would be
    // read after it was replaced.
    setGradient(to(), from());
}

void FillState::reset()
{
    editor().checkpoint();
    for (const StyleField field : colorFields)
        editor().setStyle(field, std::nullopt);
}

void FillState::setGradient(const QString& start, const QString& end)
{
    editor().setStyle(StyleField::gradFrom, start);
    editor().setStyle(StyleField::gradTo, end);
    editor().setStyle(StyleField::gradVia, HSBColor::mix(start, end));
}
