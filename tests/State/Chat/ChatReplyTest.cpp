/*
 * Checks the two readers of an assistant's answer: `chatReply` parts the visible text from the
 * fenced list of changes, and `replyMarkup` turns the text into rich text for display. Both get
 * raw model output, so the tables consist mainly of malformed or unwelcome input.
 */
#include "State/Chat/ChatReply.h"
#include "State/Chat/ReplyMarkup.h"
#include "support/Testing.h"

TEST(ChatReply, SplitsAnAnswerIntoItsTextAndTheLastChangeList)
{
    // The text ends at the first JSON fence, even if the block is broken off. Of two lists the
    // last one counts, so "b" replaces "a". A block without its closing fence is still read, but
    // one entry that is no object voids the whole list.
    const struct {
        QString answer;
        QString text;
        QStringList ops;
    } cases[] = {
        {" Nothing to do. \n", "Nothing to do.", {}},
        {"Done.\n```json\n{\"changes\": [{\"op\": \"a\"}]}```\nOr:```json{\"changes\": [{\"op\": \"b\"}]}```",
         "Done.",
         {"b"}},
        {"```json\n{\"changes\": [{\"op\": \"a\"}, {\"op\": \"b\"}]}\n", "", {"a", "b"}},
        {"Half.\n```json\n{\"chan", "Half.", {}},
        {"Upper.```JSON{\"changes\": [{\"op\": \"a\"}]}```", "Upper.", {}},
        {"```json[{\"op\": \"a\"}]```", "", {}},
        {"```json{\"changes\": [{\"op\": \"a\"}, 7]}```", "", {}},
    };
    for (const auto& each : cases) {
        QStringList ops;
        for (const QJsonObject& change : chatReply::changes(each.answer))
            ops.append(change["op"].toString());
        EXPECT_EQ(chatReply::visibleText(each.answer), each.text);
        EXPECT_EQ(ops, each.ops) << each.answer.toStdString();
    }
}

TEST(ReplyMarkup, FormatsInlineMarkupAndNothingThatLoadsOrRuns)
{
    // A link with a scheme such as "file" or "javascript" leaves only its label, and a picture
    // leaves nothing. HTML is escaped, and headings and lists stay as typed.
    const std::pair<QString, QString> cases[] = {
        {"*Very* **bold** `a<b`", "<i>Very</i> <b>bold</b> <code>a&lt;b</code>"},
        {"[docs](https://example.com/?a=1&b=2)", "<a href=\"https://example.com/?a=1&amp;b=2\">docs</a>"},
        {"[run](file:///bin/sh) [it](javascript:alert(1))", "run it"},
        {"<img src=\"x.png\">", "&lt;img src=&quot;x.png&quot;&gt;"},
        {"See![alt](https://example.com/x.png)", "See"},
        {"# One\n\n- two", "# One<br><br>- two"},
    };
    for (const auto& [markdown, html] : cases)
        EXPECT_EQ(replyMarkup::richText(markdown), html);
}
