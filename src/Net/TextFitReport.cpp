/*
 * Decodes the backend's measurements of a page's texts and answers from them whether the title
 * fits and which word is too wide. Part of the answer lies only in the wording of `issues`, so the
 * sentences matched here have to agree with those that the backend writes.
 */
#include "Net/TextFitReport.h"

#include "Support/JsonDecoding.h"

#include <QRegularExpression>

namespace TextFit {

Report::ColorFix Report::ColorFix::fromJson(const QJsonValue& value)
{
    const json::Fields fields(value);
    ColorFix fix;
    fields.read(u"target", fix.target);
    fields.read(u"color", fix.color);
    return fix;
}

Report::Title Report::Title::fromJson(const QJsonValue& value)
{
    const json::Fields fields(value);
    Title title;
    fields.read(u"lines", title.lines);
    fields.read(u"maxLines", title.maxLines);
    fields.read(u"truncated", title.truncated);
    fields.read(u"fontSize", title.fontSize);
    fields.read(u"columnWidth", title.columnWidth);
    fields.read(u"box", title.box);
    fields.read(u"text", title.text);
    return title;
}

Report::Layer Report::Layer::fromJson(const QJsonValue& value)
{
    const json::Fields fields(value);
    Layer layer;
    fields.read(u"id", layer.id);
    fields.read(u"kind", layer.kind);
    fields.read(u"box", layer.box);
    fields.read(u"fontSize", layer.fontSize);
    return layer;
}

Report Report::fromJson(const QJsonValue& value)
{
    const json::Fields fields(value);
    Report report;
    fields.read(u"issues", report.issues);
    fields.read(u"colorFixes", report.colorFixes);
    fields.read(u"title", report.title);
    fields.read(u"layers", report.layers);
    fields.read(u"phone", report.phone);
    return report;
}

bool Report::titleDoesNotFit() const
{
    // Cut-off text has a flag of its own; the other two problems are recognised by how their
    // sentences begin. They count even when the report has no `title`.
    return (title && title->truncated) || std::ranges::any_of(issues, [](const QString& issue) {
               return issue.startsWith("The title word") || issue.startsWith("The title runs off");
           });
}

std::optional<QString> Report::brokenTitleWord() const
{
    // The word is what the sentence quotes, quotes of its own included.
    static const QRegularExpression sentence(R"re(^The title word "(.+)" is \d+px wide)re");
    // The first match wins: `The title word "Wonderful" is 412px wide` gives Wonderful. The greedy
    // group reaches to the last quote that fits, so a word such as `a"b` comes out whole.
    for (const QString& issue : issues) {
        if (const QRegularExpressionMatch match = sentence.match(issue); match.hasMatch())
            return match.captured(1);
    }
    return std::nullopt;
}

std::optional<QRectF> rectangle(const std::optional<Report::Box>& box)
{
    // The size has to be tested before `at`, which requires an index inside the list.
    if (!box || box->size() != 4)
        return std::nullopt;
    return QRectF(box->at(0), box->at(1), box->at(2), box->at(3));
}

} // namespace TextFit
