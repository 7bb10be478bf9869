import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { call, dataFolder, request } from "./core.js";

const catalog = call("catalog");
const assets = (...path) => join(dataFolder, "assets", ...path);

test("the catalogue lists exactly the fonts and tiles that were built", () => {
  const files = (list) => list.map(({ file }) => file).sort();
  assert.deepEqual(files(catalog.fontFiles), readdirSync(assets("fonts")).sort());
  assert.deepEqual(files(catalog.patterns), readdirSync(assets("pattern")).sort());
  for (const { file, width, height } of catalog.patterns) {
    assert.ok(readFileSync(assets("pattern", file), "utf8").includes(`viewBox="0 0 ${width} ${height}"`), file);
  }
});

test("in every language a built-in screen draws each text it lists, and each can be replaced", () => {
  for (const { id: builtin } of catalog.pages) {
    for (const locale of catalog.storeLocaleCodes) {
      const entries = call("screenTexts", { page: builtin, locale });
      const draw = (screen) => call("pageHtml", request({ page: "copy", builtin, locale, text: { screen } }));
      assert.doesNotMatch(draw({}), /undefined/);
      const replaced = draw(Object.fromEntries(entries.map(({ key }) => [key, `[${key}]`])));
      for (const { key } of entries) assert.ok(replaced.includes(`[${key}]`), `${builtin} ${locale} ${key}`);
    }
  }
});

test("an unknown page has no screen, and an unknown function is an error", () => {
  assert.equal(call("pageHtml", request({ builtin: "gone" })), null);
  assert.deepEqual(call("screenTexts", { page: "gone", locale: "en" }), []);
  assert.throws(() => call("toString"), /Unknown function: toString/);
});
