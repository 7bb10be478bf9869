import assert from "node:assert/strict";
import { test } from "node:test";
import { readFileSync } from "node:fs";
import { accentHtml, highlightRuns, splitTitleLines } from "../layout/text.js";

test("a title keeps its own lines, or is balanced over two without cutting a highlight", () => {
  const cases = [
    ["Track every habit", ["Track", "every habit"]],
    ["Plan your *perfect* week", ["Plan your", "*perfect* week"]],
    ["*Save money* fast", ["*Save money*", "fast"]],
    ["*a  b*", ["*a b*"]],
    ["aa b aa", ["aa b", "aa"]],
    ["a\u00a0b", ["a", "b"]],
    [" One ", ["One"]],
    ["  ", []],
    ["a \r\n\n b\nc\nd\ne", ["a", "b", "c", "d", "e"]],
  ];
  for (const [title, lines] of cases) assert.deepEqual(splitTitleLines(title), lines, title);
});

test("a title in a script without blanks is balanced between its words", () => {
  const segmenter = new Intl.Segmenter("en", { granularity: "word" });
  const segment = (text) => Array.from(segmenter.segment(text));
  const cases = [
    ["*すべてのランを*記録", ["*すべてのランを*", "記録"]],
    ["すべての習慣をひとつの場所で", ["すべての習慣を", "ひとつの場所で"]],
    ["把所有习惯记录在同一个地方", ["把所有习惯记录", "在同一个地方"]],
    ["บันทึกทุกนิสัยไว้ในที่เดียว", ["บันทึกทุกนิสัย", "ไว้ในที่เดียว"]],
    ["「記録」を、ひとつに。", ["「記録」を、", "ひとつに。"]],
    ["Track every habit", ["Track", "every habit"]],
    ["e-mail everyone", ["e-mail", "everyone"]],
  ];
  for (const [title, lines] of cases) assert.deepEqual(splitTitleLines(title, segment), lines, title);
});

test("only a run between two asterisks is highlighted, and all text is escaped", () => {
  const cases = [
    ["<b> & *it's*", '&lt;b&gt; &amp; <span style="color:red">it&#39;s</span>'],
    ["*a\nb* 5*", '<span style="color:red">a\nb</span> 5*'],
    ["a ** b", "a ** b"],
    ["*$&*", '<span style="color:red">$&amp;</span>'],
    [
      "Tap *\ufe0f\u20e3 then *go*",
      'Tap <span class="emoji">*\ufe0f\u20e3</span> then <span style="color:red">go</span>',
    ],
    ["5**2 a**b", "5**2 a**b"],
  ];
  for (const [text, html] of cases) assert.equal(accentHtml(text, "red"), html);
});

test("each run of emoji is set apart, to be fitted into its line", () => {
  const emoji = (text) => `<span class="emoji">${text}</span>`;
  const cases = [
    ["1\ufe0f\u20e3#\u20e3 go", `${emoji("1\ufe0f\u20e3#\u20e3")} go`],
    [
      "\u{1F469}\u200d\u{1F469}\u200d\u{1F467} ok \u{1F44D}\u{1F3FD}!",
      `${emoji("\u{1F469}\u200d\u{1F469}\u200d\u{1F467}")} ok ${emoji("\u{1F44D}\u{1F3FD}")}!`,
    ],
    ["\u{1F1E9}\u{1F1EA} <a>", `${emoji("\u{1F1E9}\u{1F1EA}")} &lt;a&gt;`],
    ["a\u2764\ufe0fb 5 * 3 \u00a9", `a${emoji("\u2764\ufe0f")}b 5 * 3 \u00a9`],
    ["*\u{1F600}*", '<span style="color:red"><span class="emoji">\u{1F600}</span></span>'],
  ];
  for (const [text, html] of cases) assert.equal(accentHtml(text, "red"), html);
});

test("mark-up is read as the editor reads it", () => {
  const cases = JSON.parse(readFileSync(new URL("markup-cases.json", import.meta.url), "utf8"));
  for (const [text, runs] of cases) {
    const read = highlightRuns(text).map(({ text: part, highlighted }) => [part, highlighted]);
    assert.deepEqual(read, runs, text);
  }
});
