#pragma once

#include "Support/Completion.h"

#include <QColor>
#include <QObject>
#include <QVariantMap>

/// Asks the desktop portal to let the user pick a colour. A desktop without one counts as a cancellation.
class PortalColorRequest : public QObject {
    Q_OBJECT

public:
    explicit PortalColorRequest(const Completion<std::optional<QColor>>& choice);

private slots:
    void receive(uint response, const QVariantMap& results);

private:
    Completion<std::optional<QColor>> m_choice;
};
