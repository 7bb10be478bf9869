#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QUrl>

#include <chrono>
#include <optional>

/// The App Store's public listings.
namespace AppStoreLookup {

/// The store id in a link to a listing, or the text itself when it is a store id.
std::optional<QString> appId(const QString& link);

/// Asks the lookup service at `address` for the app's listing; nothing when it has none. Throws when the service
/// cannot be reached, has not answered within `limit`, refuses or answers with something that is not JSON.
QCoro::Task<std::optional<QJsonObject>> info(QUrl address, std::chrono::milliseconds limit, QString appId);

} // namespace AppStoreLookup
