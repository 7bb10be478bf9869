/*
 * Feeds a chosen or dropped file to the subclass's `onPick` through `run`, which counts the work
 * in flight for `isBusy`. A file that cannot be read starts no work.
 */
#include "Views/Inspector/Wells/ImageWellState.h"

#include "State/FileDialogs.h"
#include "Support/Async.h"
#include "Support/Files.h"

QString ImageWellState::pictureFormat(const QStringList& formats)
{
    const auto found
        = std::ranges::find_if(formats, [](const QString& format) { return format.startsWith(u"image/"); });
    return found == formats.end() ? QString() : *found;
}

QCoro::Task<> ImageWellState::choose()
{
    if (const auto path = co_await whileAlive(this, services().dialogs.choosePicture("Choose an Image")))
        upload(*path);
}

void ImageWellState::upload(const QString& path)
{
    if (const std::optional<QByteArray> data = files::read(path))
        run(onPick(*data));
}

QCoro::Task<> ImageWellState::run(QCoro::Task<> work)
{
    // A count, not a flag: with two drops running, the first to end leaves 1 and the well stays
    // busy.
    change(m_running, m_running + 1);
    co_await whileAlive(this, std::move(work));
    change(m_running, m_running - 1);
}
