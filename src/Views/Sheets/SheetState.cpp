/*
 * Runs a sheet's action to its end even if the sheet is destroyed meanwhile: a `QPointer` is
 * checked after each wait before the object is touched, while `next` runs without it, though only
 * on success.
 */
#include "Views/Sheets/SheetState.h"

#include "Support/Error.h"

#include <QPointer>

QCoro::Task<> SheetState::finishAfter(QCoro::Task<> work, std::function<void()> next)
{
    const QPointer sheet(this);
    try {
        co_await work;
    } catch (const Cancelled&) {
        // A cancelled action shows no error and leaves the sheet open.
        co_return;
    } catch (const std::exception& error) {
        if (sheet)
            setError(describe(error));
        co_return;
    }
    if (sheet)
        emit finished();
    if (next)
        next();
}

QCoro::Task<> SheetState::submit(QCoro::Task<> work, std::function<void()> next)
{
    const QPointer sheet(this);
    setWorking(true);
    co_await finishAfter(std::move(work), std::move(next));
    if (sheet)
        setWorking(false);
}
