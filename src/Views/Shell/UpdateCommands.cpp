/*
 * Copies each report of the updater for the menu to show, and opens the address that the latest
 * one carries.
 */
#include "Views/Shell/UpdateCommands.h"

#include <QDesktopServices>

void UpdateCommands::start()
{
    follow(services().updater, &Updater::canCheckChanged);
    connect(&services().updater, &Updater::reported, this, [this](const Updater::Report& report) {
        m_report = report;
        m_showsReport = true;
        emit changed();
    });
}

void UpdateCommands::openDownload() const
{
    QDesktopServices::openUrl(m_report.address);
}
