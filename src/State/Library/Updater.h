#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QUrl>

class Settings;

/// Finds out whether there is a newer version of the application. It downloads, installs and runs nothing.
class Updater : public QObject {
    Q_OBJECT

public:
    struct Options {
        QString feedAddress;
        /// In Base64.
        QString publicKey;
        QString currentVersion;

        /// What the build was configured with.
        static Options standard();
    };

    /// The outcome of a check, worded for the user.
    struct Report {
        enum class Kind { upToDate, updateAvailable, failed };

        Kind kind = Kind::failed;
        QString title;
        QString message;
        /// Where to get the newer version.
        QUrl address;
    };

    explicit Updater(const Settings& settings, Options options = Options::standard(), QObject* parent = nullptr);

    /// Whether there is both a feed and a key. Without them there is no menu item, and no check ever runs.
    bool isEnabled() const { return !m_options.feedAddress.isEmpty() && !m_options.publicKey.isEmpty(); }
    bool canCheck() const { return isEnabled() && !m_isChecking; }

    /// A check that the user asked for: every outcome is reported.
    QCoro::Task<> checkForUpdates();
    /// Reports nothing but a newer version.
    QCoro::Task<> checkInBackground();

signals:
    void canCheckChanged();
    void reported(const Updater::Report& report);

private:
    QCoro::Task<> check(bool reportsEveryOutcome);
    void setChecking(bool isChecking);

    const Options m_options;
    bool m_isChecking = false;
};
