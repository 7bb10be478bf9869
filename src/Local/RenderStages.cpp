/*
 * Writes the timings of a render as a header value and reads them back. One table pairs the name
 * of each stage with its member and both directions walk it, so a stage added there is written and
 * read alike. The band count travels beside the stages as a description, since it is no duration.
 */
#include "Local/RenderStages.h"

#include <QRegularExpression>

namespace {

struct Stage {
    QLatin1StringView name;
    double RenderStages::* time;
};

constexpr Stage stages[] = {
    {QLatin1StringView("script"), &RenderStages::script},       {QLatin1StringView("screen"), &RenderStages::screen},
    {QLatin1StringView("queue"), &RenderStages::queue},         {QLatin1StringView("load"), &RenderStages::load},
    {QLatin1StringView("flatten"), &RenderStages::flatten},     {QLatin1StringView("frame"), &RenderStages::frame},
    {QLatin1StringView("capture"), &RenderStages::capture},     {QLatin1StringView("png"), &RenderStages::png},
    {QLatin1StringView("thumbnail"), &RenderStages::thumbnail}, {QLatin1StringView("write"), &RenderStages::write},
};

const QLatin1StringView bandsName("bands");

} // namespace

QString RenderStages::serverTiming() const
{
    QStringList metrics;
    for (const Stage& stage : stages)
        metrics.append(QString("%1;dur=%2").arg(stage.name).arg(this->*stage.time, 0, 'f', 3));
    metrics.append(QString("%1;desc=%2").arg(bandsName).arg(bands));
    return metrics.join(", ");
}

std::optional<RenderStages> RenderStages::fromServerTiming(const QString& header)
{
    // Matches one metric, such as "load;dur=12.500". A minus sign or an exponent does not match,
    // so such a part is skipped; the writer's fixed notation brings no exponent.
    static const QRegularExpression metric(R"(^\s*([\w-]+)\s*;\s*(dur|desc)=([\d.]+)\s*$)");
    RenderStages read;
    bool isEmpty = true;
    for (const QString& part : header.split(u',')) {
        const QRegularExpressionMatch match = metric.match(part);
        if (!match.hasMatch())
            continue;
        const QString name = match.captured(1);
        const double value = match.captured(3).toDouble();
        if (name == bandsName) {
            read.bands = int(value);
            isEmpty = false;
        }
        for (const Stage& stage : stages) {
            if (name == stage.name) {
                read.*stage.time = value;
                isEmpty = false;
            }
        }
    }
    // Stages that the header lacks keep their defaults, and names outside the table do not count
    // as found.
    return isEmpty ? std::nullopt : std::optional(read);
}
