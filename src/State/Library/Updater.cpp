/*
 * Loads the feed, has it verified and words the result as a Report. The manual and the background
 * check both run through check() and differ only in which outcomes they emit. m_isChecking keeps
 * two checks from overlapping, and canCheckChanged follows each change of it.
 */
#include "State/Library/Updater.h"

#include "Local/Http.h"
#include "State/Library/UpdateFeed.h"
#include "Support/Async.h"
#include "Support/Settings.h"

namespace {

using Report = Updater::Report;

// Versions compare number by number, so 1.10 is newer than 1.9. A feed that is behind the running
// version also counts as up to date.
Report reportOn(const Release& release, const QString& currentVersion)
{
    // Normalised, because "1.0.0" would otherwise count as newer than "1.0".
    if (release.version.normalized() <= QVersionNumber::fromString(currentVersion).normalized()) {
        return {.kind = Report::Kind::upToDate,
                .title = "Drovik is up to date",
                .message = QString("Version %1 is the newest.").arg(currentVersion)};
    }
    return {
        .kind = Report::Kind::updateAvailable,
        .title = QString("Drovik %1 is available").arg(release.version.toString()),
        .message
        = QString("You have version %1. Get the new one at %2").arg(currentVersion, release.address.toDisplayString()),
        .address = release.address};
}

// Takes the options by value: the copy lives in the coroutine's frame, so it outlasts an Updater
// that is destroyed during the request.
QCoro::Task<Report> consultFeed(Updater::Options options)
{
    try {
        const Response reply = co_await http::get(QUrl(options.feedAddress));
        // Thrown to the handler below, so that an HTTP error is reported in the same way as a bad
        // signature.
        if (!reply.isSuccess())
            throw Error(QString("The update feed couldn’t be loaded (HTTP %1).").arg(reply.status));
        const Release release = verifiedRelease(reply.body, QByteArray::fromBase64(options.publicKey.toLatin1()));
        co_return reportOn(release, options.currentVersion);
    } catch (const Error& error) {
        co_return Report{
            .kind = Report::Kind::failed, .title = "Couldn’t check for updates", .message = describe(error)};
    }
}

} // namespace

Updater::Options Updater::Options::standard()
{
    return {.feedAddress = DROVIK_UPDATE_FEED, .publicKey = DROVIK_UPDATE_PUBLIC_KEY, .currentVersion = DROVIK_VERSION};
}

Updater::Updater(const Settings& settings, Options options, QObject* parent)
    : QObject(parent)
    , m_options(std::move(options))
{
    // Nobody awaits this task. It starts at once and goes on when the reply arrives.
    if (settings.flag("debug.updateCheck"))
        checkInBackground();
}

QCoro::Task<> Updater::checkForUpdates()
{
    return check(true);
}

QCoro::Task<> Updater::checkInBackground()
{
    return check(false);
}

QCoro::Task<> Updater::check(bool reportsEveryOutcome)
{
    // A check requested while another runs ends here without a report.
    if (!canCheck())
        co_return;

    setChecking(true);
    // If the Updater is destroyed meanwhile, this throws OwnerGone, and the lines below never
    // touch the dead object.
    const Report report = co_await whileAlive(this, consultFeed(m_options));
    // Reset before the report goes out, so that a receiver can start the next check straight away.
    setChecking(false);
    if (reportsEveryOutcome || report.kind == Report::Kind::updateAvailable)
        emit reported(report);
}

void Updater::setChecking(bool isChecking)
{
    m_isChecking = isChecking;
    emit canCheckChanged();
}
