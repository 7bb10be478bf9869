#pragma once

#include <QJsonValue>
#include <QStringList>

/// Keeps the Base64 of large pictures out of the core script, which only places it in the page but would spend about
/// 70 ms on each megabyte while every other call waits. The script gets a short ticket in its place.
class PictureTickets {
public:
    PictureTickets();

    /// `value` with a ticket for the content of each large `{mime, base64}` picture and data URI in it.
    QJsonValue checkIn(const QJsonValue& value);

    /// `html` with the content back in the place of each ticket.
    QString redeem(const QString& html) const;

private:
    QString ticketFor(const QString& base64);

    /// Stands on both sides of a ticket's number. Random, so that no text on the page can pass for a ticket.
    const QString m_mark;
    QStringList m_contents;
};
