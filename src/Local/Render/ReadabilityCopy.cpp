/*
 * Checks a title's wording against fixed patterns and returns a message for each kind of problem
 * found. copyIssues strips the markers and lowers the case, then tries the filler words, which
 * share one message, and after them the rules, which have one each; a missing title counts as
 * empty and gives no issues.
 */
#include "Local/Render/Readability.h"

#include "Support/Markup.h"

#include <QRegularExpression>

namespace Readability {
namespace {

// In lower case, as the title is when it is matched, and put into a pattern unescaped. Only whole
// words match: "seamless" is not found in "seamlessly", so both are listed.
const QStringList fillerWords{"seamless",        "seamlessly", "powerful",    "revolutionary", "all-in-one",
                              "next-generation", "next-gen",   "leverage",    "cutting-edge",  "game-changing",
                              "game changer",    "innovative", "world-class", "best-in-class", "robust",
                              "effortless",      "unleash",    "supercharge"};

struct Rule {
    const char* pattern;
    const char* issue;
};

// Unlike the filler words, these match inside longer words too, so "downloads" counts.
constexpr Rule rules[] = {
    {"[!¡]", "The title has an exclamation mark — store captions read stronger without one."},
    {R"([?\x{061F}])", "The title is a question — state the benefit instead."},
    {"download|install now|get it now",
     "The title asks people to download — never put a call to download on a screenshot."},
    {R"([$€£¥₹]\s?\d|\d\s?[$€£¥₹])", "The title shows a price — prices change and do not belong on a screenshot."},
};

} // namespace

QStringList copyIssues(const std::optional<QString>& title)
{
    const QString plain = markup::withoutMarkers(title.value_or("")).toLower();
    const auto has = [&](const QString& pattern) {
        return plain.contains(QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption));
    };

    QStringList filler;
    for (const QString& word : fillerWords) {
        if (has("\\b" + word + "\\b"))
            filler.append(word);
    }

    QStringList issues;
    if (!filler.isEmpty()) {
        issues.append("The title uses filler (" + filler.join(", ")
                      + ") — say what the app does for the person in plain words instead.");
    }
    for (const Rule& rule : rules) {
        if (has(rule.pattern))
            issues.append(rule.issue);
    }
    return issues;
}

} // namespace Readability
