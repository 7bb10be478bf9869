/*
 * Swaps long Base64 strings for short numbered tickets before a value goes out, and swaps them
 * back in the HTML that returns. Both calls must go to the same object, which holds the contents
 * and the mark that its tickets carry.
 */
#include "Local/Compose/PictureTickets.h"

#include <QJsonObject>
#include <QUuid>

namespace {

constexpr qsizetype shortestWorthATicket = 16 * 1024;

} // namespace

PictureTickets::PictureTickets()
    : m_mark(QUuid::createUuid().toString(QUuid::Id128))
{
}

QJsonValue PictureTickets::checkIn(const QJsonValue& value)
{
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (const QString& key : object.keys()) {
            const QJsonValue member = object.value(key);
            // Recursion follows nested objects only; an array comes back unchanged, along with any
            // pictures in it.
            object.insert(key, key == u"base64" ? ticketFor(member.toString()) : checkIn(member));
        }
        return object;
    }

    constexpr QStringView separator = u";base64,";
    const QString uri = value.toString();
    if (!uri.startsWith(u"data:") || !uri.contains(separator))
        return value;
    const qsizetype start = uri.indexOf(separator) + separator.size();
    return uri.first(start) + ticketFor(uri.sliced(start));
}

QString PictureTickets::redeem(const QString& html) const
{
    QStringList pieces = html.split(m_mark);
    // The text splits at both marks of a ticket, so numbers land at odd positions:
    // `a‹mark›0‹mark›b` gives `a`, `0`, `b`, and piece 1 becomes content 0.
    for (qsizetype index = 1; index < pieces.size(); index += 2)
        pieces[index] = m_contents.value(pieces[index].toInt());
    return pieces.join(QString());
}

QString PictureTickets::ticketFor(const QString& base64)
{
    if (base64.size() < shortestWorthATicket)
        return base64;
    m_contents.append(base64);
    return m_mark + QString::number(m_contents.size() - 1) + m_mark;
}
