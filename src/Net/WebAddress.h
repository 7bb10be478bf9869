#pragma once

#include <QString>
#include <QUrl>

#include <optional>

/// The address that a text from outside, such as a store listing, gives: an http or https address with a host,
/// or nothing for any other text.
std::optional<QUrl> webAddress(const QString& text);
