/*
 * Sends one colour request over the session bus and passes the outcome to the completion it was
 * given. The constructor subscribes to the answer and then makes the call; a failed call resolves
 * the choice with nothing, and otherwise `receive` resolves it. The object has to live as long as
 * the wait, since the subscription and the watcher end with it.
 */
#include "Views/Inspector/Fill/PortalColorRequest.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QUuid>

namespace {

const QString portal = "org.freedesktop.portal.Desktop";
const QString portalPath = "/org/freedesktop/portal/desktop";

} // namespace

PortalColorRequest::PortalColorRequest(const Completion<std::optional<QColor>>& choice)
    : m_choice(choice)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        m_choice.resolve(std::nullopt);
        return;
    }

    // The answer is a signal of an object whose path follows from our token. Listening first, we cannot miss it.
    const QString token = "drovik" + QUuid::createUuid().toString(QUuid::Id128);
    // A unique name such as ":1.42" becomes "1_42", as the portal writes it in request paths.
    const QString sender = bus.baseService().mid(1).replace(u'.', u'_');
    bus.connect(portal, portalPath + "/request/" + sender + u'/' + token, "org.freedesktop.portal.Request", "Response",
                this, SLOT(receive(uint, QVariantMap)));

    auto call = QDBusMessage::createMethodCall(portal, portalPath, "org.freedesktop.portal.Screenshot", "PickColor");
    call << QString() << QVariantMap{{"handle_token", token}};
    auto* const reply = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(reply, &QDBusPendingCallWatcher::finished, this, [this, reply] {
        // A reply without an error brings no colour yet; that comes through `receive`.
        if (reply->isError())
            m_choice.resolve(std::nullopt);
    });
}

void PortalColorRequest::receive(uint response, const QVariantMap& results)
{
    // The portal answers 0 only when the user went through with the request.
    if (response != 0 || !results.contains("color"))
        return m_choice.resolve(std::nullopt);

    double red = 0;
    double green = 0;
    double blue = 0;
    const auto components = results["color"].value<QDBusArgument>();
    components.beginStructure();
    components >> red >> green >> blue;
    components.endStructure();
    m_choice.resolve(QColor::fromRgbF(float(red), float(green), float(blue)));
}
