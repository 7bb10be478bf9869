#include "Views/Shell/QuitState.h"

#include "State/Editor/EditorModel.h"
#include "Support/Async.h"

using namespace std::chrono_literals;

namespace {

/// A slow library gets the time to store them; one that does not answer does not keep the user waiting for long.
constexpr auto patience = 5s;

} // namespace

bool QuitState::mayClose()
{
    if (m_step == Step::quitting || !editor().hasUnsentChanges())
        return true;
    if (m_step == Step::editing)
        store();
    return false;
}

void QuitState::quit()
{
    change(m_step, Step::quitting);
    emit mayQuit();
}

void QuitState::setAsks(bool asks)
{
    if (!asks && m_step == Step::asking)
        change(m_step, Step::editing);
}

QString QuitState::message() const
{
    return m_hasAnswered ? "The library didn’t take them. If you quit now, they’re lost."
                         : "The library hasn’t taken them yet. If you quit now, they may be lost.";
}

QCoro::Task<> QuitState::store()
{
    change(m_step, Step::storing);
    m_hasAnswered
        = co_await whileAlive(this, attempt(withTimeout(editor().flushSaves(), patience, "Saving took too long.")));
    if (editor().hasUnsentChanges()) {
        change(m_step, Step::asking);
        co_return;
    }
    quit();
}
