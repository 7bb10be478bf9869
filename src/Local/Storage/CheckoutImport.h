#pragma once

#include "Local/Storage/LocalLibrary.h"

// A new library starts with the data of an older checkout of the product's source tree, if one lies near the program.

/// Looks for the checkout in the eight folders above `program`.
std::optional<QString> findRepo(const QString& program);

/// Copies the checkout's database and pictures into a library that has no database yet; no file is overwritten.
/// A failure leaves the library without a database, so that the next start imports again.
void importRepo(const QString& repo, const LocalLibrary& library);
