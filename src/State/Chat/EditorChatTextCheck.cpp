/*
 * Measures the text of the page in the languages that a turn touched and deals with what is wrong.
 * The findings go either into another turn of the tool, announced by a note, or into an automatic
 * fit, which reports its changes and what remains. Losing the focus leaves either path through
 * `ChatFocus::Lost`.
 */
#include "State/Chat/EditorChat.h"

#include "State/Editor/TextFit.h"
#include "State/Library/AppModel.h"
#include "Support/Async.h"
#include "Support/Text.h"

using chatPrompts::Problems;

QCoro::Task<QList<Problems>> EditorChat::verifyText(QSet<QString> locales, ChatFocus focus)
{
    setActivity("Checking the text");
    QList<Problems> problems;
    // Goes through the languages of the set, so problems come in that order and a code the set
    // lacks is ignored.
    for (const LocaleRef& locale : m_app.activeSetLocales()) {
        if (!locales.contains(locale.code))
            continue;
        const PageTarget target = focus.target().withLocale(locale.code);
        const auto report = co_await whileAlive(this, TextFit::measure(m_app.client(), target));
        co_await whileAlive(this, focus.confirm());
        // A measurement that failed counts as no problem and starts no further turn.
        if (report && !report->issues.isEmpty())
            problems.append({locale.code, report->issues});
    }
    co_return problems;
}

void EditorChat::announceFix(const QList<Problems>& problems, AITool tool)
{
    // Counts issues, not languages: two in `de` and one in `fr` make three, hence "them".
    qsizetype count = 0;
    for (const Problems& language : problems)
        count += language.issues.size();
    append({.role = Message::Role::note,
            .text = "Text check: " + text::counted(count, "problem") + " — asking " + label(tool) + " to fix "
                + (count == 1 ? "it." : "them.")});
}

QCoro::Task<> EditorChat::fitText(QList<Problems> problems, ChatFocus focus)
{
    setActivity("Fitting the text");
    QStringList fixed;
    QStringList remaining;
    std::optional<ChatFocus::Lost> interruption;
    try {
        for (const Problems& language : problems) {
            // Repeated for each language, so that edits still pending in the editor are saved
            // before the next fit.
            co_await whileAlive(this, focus.confirmSaved());
            const PageTarget target = focus.target().withLocale(language.locale);
            const TextFit::Result result
                = co_await whileAlive(this, TextFit::autoFit(m_app.client(), m_editor, target));
            fixed += result.changes;
            if (result.remaining)
                remaining += result.remaining->issues;
        }
        co_await whileAlive(this, focus.confirm());
    } catch (const ChatFocus::Lost& lost) {
        // Held back for now, so that the note on languages already fitted still appears.
        interruption = lost;
    }

    if (!fixed.isEmpty())
        append({.role = Message::Role::note, .text = "Fitted the text:", .applied = fixed});
    // Leaves before the remaining problems are listed, as that list covers only the languages
    // reached.
    if (interruption)
        throw *interruption;
    if (!remaining.isEmpty()) {
        append({.role = Message::Role::note,
                .text = "Still not right — adjust by hand or ask again:\n" + chatPrompts::bulleted(remaining),
                .isError = true});
    }
}
