#include "Views/Common/ViewState.h"

#include <QQmlContext>
#include <QQmlEngine>

void ViewState::attach(Services& services)
{
    m_services = &services;
    componentComplete();
}

Services& ViewState::services() const
{
    if (m_services)
        return *m_services;

    // QML evaluates a view's first bindings in no fixed order, so a getter can run before `services` has been handed
    // down to us. One of the enclosing views has it by then.
    for (const QQmlContext* context = qmlContext(this); context; context = context->parentContext()) {
        if (auto* const enclosing = context->contextProperty("services").value<Services*>())
            return *enclosing;
    }
    qFatal("%s was not given the services", metaObject()->className());
}

void ViewState::componentComplete()
{
    start();
    emit changed();
}
