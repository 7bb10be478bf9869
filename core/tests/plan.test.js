import assert from "node:assert/strict";
import { test } from "node:test";
import { call, request } from "./core.js";

const name = (options) => call("compositeName", request(options));
const plan = (options) => call("pagePlan", request(options));

test("the language's style wins over the page's, and that over the defaults", () => {
  const styles = JSON.stringify({
    home: { titleSize: 80, titleColor: "#111", gradAngle: "steep", layers: [{ id: "a" }] },
    "home@de": { titleSize: 90, titleColor: null, layers: [] },
  });
  const pick = ({ style }) => [style.titleSize, style.titleColor, style.gradAngle, style.layers];
  assert.deepEqual(pick(plan({ styles, locale: "de" })), [90, "#111", 160, []]);
  assert.deepEqual(pick(plan({ styles, locale: "en" })), [80, "#111", 160, [{ id: "a" }]]);
});

test("documents of any shape give a plan", () => {
  for (const document of ["", "{", "null", "[1]", '{"home":7}', '{"home":{"en":{"title":4,"screen":[]}}}']) {
    const { style, title } = plan({ texts: document, styles: document });
    assert.deepEqual([style.titleSize, title], [66, null], document);
  }
});

test("every input of the picture changes the composite's name", () => {
  const changes = [
    {},
    { page: "other" },
    { builtin: "focus" },
    { os: "android" },
    { theme: "dark" },
    { locale: "de" },
    { text: { title: "Hello" } },
    { text: { screen: { heading: "Hello" } } },
    { style: { titleSize: 67 } },
    { style: { layers: [{ id: "a", x: 1 }] } },
    { style: { layers: [{ id: "a", x: 2 }] } },
    { isUploaded: true },
    { hasBackground: true },
    { hasBackground: true, backgroundMtimeMs: 5.25 },
    { overlayMtimeMs: 5.25 },
    { screenMtimeMs: 5.25 },
    { calloutAspect: 2 },
  ];
  assert.equal(new Set(changes.map(name)).size, changes.length);
});

test("other pages, other languages and the order of keys change no name", () => {
  const before = name({ text: { title: "Hi" }, style: { titleSize: 70, layers: [{ id: "a", x: 1 }] } });
  const texts = JSON.stringify({ home: { de: { title: "Hallo" }, en: { title: "Hi" } }, other: {} });
  const styles = JSON.stringify({
    other: { titleSize: 1 },
    "home@de": { titleSize: 2 },
    home: { layers: [{ x: 1, id: "a" }], titleSize: 70 },
  });
  assert.equal(name({ texts, styles }), before);
});

test("a screen is captured again only when its own texts change, and an upload has no hero", () => {
  const { captures, withHero } = plan();
  assert.deepEqual(plan({ text: { title: "Hi" }, style: { decor: "none" } }).heroCaptures, captures);
  assert.notEqual(plan({ text: { screen: { heading: "Hi" } } }).captures.phone, captures.phone);
  assert.deepEqual([withHero, plan({ isUploaded: true }).withHero], [true, false]);
});

test("names are distinct short path components that regenerating can find", () => {
  const pages = ["home", "a/../b", "a_.._b", "a\\b", "語".repeat(300), `${"語".repeat(300)}2`];
  const names = pages.flatMap((page) => {
    const { captures, kesmo } = plan({ page });
    return [name({ page }), kesmo, ...Object.values(captures)];
  });
  assert.equal(new Set(names).size, names.length);
  for (const file of names) assert.match(file, /^(composite-)?trip-1-[\w-]{1,32}-ios-light-[\w-]+\.(png|json)$/);

  for (const set of ["../x", "s".repeat(300), "😀".repeat(300)]) {
    const file = name({ set, page: "p".repeat(300), locale: "../l".repeat(50) });
    assert.ok(!file.includes("/") && Buffer.byteLength(file) < 240, file);
  }
});

test("a stored order loses the pages that are gone and gains the new ones at its end", () => {
  const all = ["a", "b", "c"];
  assert.deepEqual(call("orderedPages", { all, stored: ["c", "gone", "a"] }), ["c", "a", "b"]);
  assert.deepEqual(call("orderedPages", { all, stored: null }), all);
});
