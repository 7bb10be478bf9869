/*
 * Compares the reading of highlight marks with a table of cases, and checks the plain names made
 * from marked text.
 */
#include "Support/Markup.h"
#include "Support/Files.h"
#include "Support/Json.h"
#include "support/Testing.h"

#include <QJsonArray>

// The page reads mark-up with the rules of core/layout/text.js, whose test reads the same table.
TEST(Markup, IsReadAsThePageReadsIt)
{
    const QJsonArray cases = json::parse(files::read("core/tests/markup-cases.json").value())->toArray();
    // An empty table would let the loop below pass without testing anything.
    ASSERT_FALSE(cases.isEmpty());
    for (const QJsonValue& entry : cases) {
        const QString text = entry[0].toString();
        QList<markup::Run> expected;
        for (const QJsonValue& run : entry[1].toArray())
            expected.append({run[0].toString(), run[1].toBool()});
        EXPECT_EQ(markup::runs(text), expected) << text.toStdString();
    }
}

TEST(Markup, NamesKeepEveryAsteriskThatIsPartOfACharacter)
{
    // The asterisk before the two combining characters is part of a keycap symbol and stays. In
    // "a**b" the marks enclose nothing: withoutMarkers removes them, while shown keeps them.
    EXPECT_EQ(markup::withoutMarkers(u"Tap *\uFE0F\u20E3 then *go* a**b"), u"Tap *\uFE0F\u20E3 then go ab");
    EXPECT_EQ(markup::shown(u"Tap *\uFE0F\u20E3 then *go* a**b"), u"Tap *\uFE0F\u20E3 then go a**b");
    EXPECT_TRUE(markup::hasHighlight(u"a *b*"));
    // The pair is empty, the keycap does not count, and the last asterisk has no partner.
    EXPECT_FALSE(markup::hasHighlight(u"a ** *\uFE0F\u20E3 b*"));
}
