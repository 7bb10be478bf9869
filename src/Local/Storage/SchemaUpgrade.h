#pragma once

class LocalDatabase;
class QJsonObject;

/// Brings the database to the current schema version. Before version 1 a set had no page list of its own, and showed
/// the built-in pages of `catalog`.
void upgrade(LocalDatabase& database, const QJsonObject& catalog);
