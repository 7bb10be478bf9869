#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

/// Where the screen inside a page's phone comes from.
enum class PageSource { builtin, upload, html };

QString rawValue(PageSource source);
std::optional<PageSource> pageSource(const QString& rawValue);

/// One page of a set.
struct SetPage {
    QString id;
    QString label;
    PageSource source = PageSource::upload;
    std::optional<QString> builtinId;

    static SetPage fromJson(const QJsonValue& value);
    QJsonValue toJson() const;
    bool operator==(const SetPage&) const = default;
};

/// The pages that show an uploaded screenshot, in their order.
QList<SetPage> uploadPages(QList<SetPage> pages);
