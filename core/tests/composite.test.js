import assert from "node:assert/strict";
import { test } from "node:test";
import { call, composite, request, styleOf } from "./core.js";

const text = { title: "Plan your *perfect* week" };
const layer = (fields) => ({ id: "a", kind: "text", text: "New", x: 10, y: 20, w: 100, ...fields });
const count = (html, pattern) => html.split(pattern).length - 1;

test("the phone has its place and size even without a picture", () => {
  const cases = [
    ["ios", {}, "left:68px;top:428px;width:485px;height:1051px"],
    ["ios", { phoneScale: 0.5, phoneOffsetX: 3 }, "left:192px;top:428px;width:243px;height:526px"],
    ["ios", { textPos: "bottom" }, "left:68px;top:-135px;width:485px;height:1051px"],
    ["android", { textPos: "bottom", phoneOffsetY: 4 }, "left:71px;top:-130px;width:501px;height:1085px"],
  ];
  for (const [os, style, box] of cases) assert.equal(styleOf(composite({ os, style, phone: null }), "phone"), box);
});

test("only a tilt out of the plane and stickers cost a flattening pass", () => {
  const passes = (style) => count(composite({ style, layerUris: { star: "data:," } }), /perspective\(|filter:/);
  assert.equal(passes({ phoneRotateZ: 8 }), 0);
  assert.equal(passes({ phoneRotateY: 8, layers: [layer({ kind: "image", asset: "star", sticker: true })] }), 2);
});

test("the outline is a copy beneath the title that is not measured, and a blank title has no element", () => {
  const html = composite({ text, style: { titleSize: 96, titleStroke: 6, titleWidth: 400 } });
  assert.match(styleOf(html, "textLayer"), /^left:70.5px;top:0px;width:480px;height:428px;padding:0 29px/);
  assert.match(styleOf(html, "titleOutline"), /text-stroke:6px #000000/);
  assert.doesNotMatch(styleOf(html, "title"), /text-stroke/);
  assert.equal(count(html, "data-kesmo-title"), 1);
  assert.doesNotMatch(composite({ text: { title: " " } }), /data-kesmo-title/);
});

test("layers are painted on their side of the phone; broken ones are left out", () => {
  const layers = [
    layer({ id: "front", z: "sideways" }),
    layer({ id: "back", z: "back", kind: "image", asset: "star" }),
    layer({ id: "lost", kind: "image", asset: "constructor" }),
    layer({ id: "nowhere", x: "10" }),
    null,
  ];
  const html = composite({ text, style: { layers }, layerUris: { star: "data:," } });
  const order = [...html.matchAll(/data-kesmo-(?:layer="(\w+)"|(\w+))/g)].map((match) => match[1] ?? match[2]);
  assert.deepEqual(order, ["back", "phone", "front", "title"]);
});

test("a page carries just the faces that its texts need", () => {
  const faces = (options) =>
    [...composite(options).matchAll(/@font-face\{font-family:'(\w+)';font-weight:(\d+)[^}]*?(U\+\w+|src)/g)].map(
      ([, family, weight, range]) => `${family} ${range === "src" ? weight : range}`,
    );
  assert.deepEqual(faces({}), []);
  assert.deepEqual(faces({ text }), ["Nunito 200"]);
  assert.deepEqual(faces({ text: { title: "Привет" } }), ["Nunito 200", "Nunito U+0301"]);
  assert.deepEqual(faces({ text: { title: "Cześć" } }), ["Nunito 200", "Nunito U+0100"]);
  assert.deepEqual(faces({ text, locale: "fa", style: { titleWeight: 849 } }), ["Estedad 800"]);
  const rounded = { titleFont: "openrunde", layers: [layer({ font: "openrunde", weight: 450 })] };
  assert.deepEqual(faces({ text, style: rounded }), ["OpenRunde 500", "OpenRunde 700"]);
});

test("no stored value can add an attribute, a rule or an element", () => {
  const { style: defaults } = call("pagePlan", request());
  const filled = (keys, value) => Object.fromEntries(keys.map((key) => [key, value]));
  const layerKeys = ["color", "align", "font", "weight", "size", "opacity", "rotate", "lineHeight", "letterSpacing"];
  for (const attack of ['red" onload="evil', "red;evil:1", "rgb(0,0,0);evil:rgb(0)", "url(evil)", "</style><evil>"]) {
    const layers = [layer(filled(layerKeys, attack))];
    const style = { ...filled(Object.keys(defaults), attack), decor: "playful", bgPattern: "links", layers };
    const withoutFonts = composite({ text, style }).replace(/base64,[^']*/g, "");
    assert.doesNotMatch(withoutFonts + JSON.stringify(call("decor", { style })), /evil/, attack);
  }

  const markup = '"><evil>';
  const pages = [
    composite({ text: { title: markup }, style: { layers: [layer({ id: markup, text: markup })] } }),
    composite({ locale: markup, pageLabel: markup }),
    call("pageHtml", request({ text: { screen: { heading: markup } } })),
    call("uploadPreviewHtml", { label: markup, imageUrl: markup }),
    call("decor", { hero: { rect: { x: 0, y: 0, width: 9, height: 9 }, uri: markup } }).front,
  ];
  for (const html of pages) assert.ok(html.includes("&quot;&gt;&lt;evil&gt;") && !html.includes("<evil"));
});

test("any number is tolerated", () => {
  const { style: defaults } = call("pagePlan", request());
  const fields = Object.keys(defaults).filter((field) => typeof defaults[field] === "number");
  for (const value of [0, -1, 1e308, -1e308]) {
    const style = { ...Object.fromEntries(fields.map((field) => [field, value])), bgPattern: "wiggle" };
    const html = composite({ text, style: { ...style, layers: [layer({ w: value, size: value })] } });
    assert.doesNotMatch(html.slice(html.indexOf("<body>")).replace(/base64,[^']*/g, ""), /NaN|Infinity|undefined/);
  }
});

test("the preview gets the export's decoration, and none draws nothing", () => {
  const rect = { x: 20, y: 150, width: 353, height: 148 };
  const style = { phoneRotateY: 10, accentColor: "#f00" };
  const hero = { rect, uri: "data:image/png;base64,AAAA" };
  const { behind, front } = call("decor", { os: "ios", style, hero, hasTitle: true, titleLines: 2 });
  const html = composite({ text, style, hero: { rect, image: { mime: "image/png", base64: "AAAA" } } });
  assert.ok(behind.includes("#f00") && html.includes(behind));
  assert.ok(front.includes("rotateY(10deg)") && html.includes(front));
  assert.deepEqual(call("decor", { style: { decor: "none" }, hero }), { behind: "", front: "" });
});

test("props give way to the title", () => {
  const props = (hasTitle, titleOffsetY) =>
    count(call("decor", { os: "ios", style: { titleOffsetY }, hasTitle, titleLines: 2 }).behind, "<svg");
  assert.equal(props(true, 0), props(false, 0));
  assert.ok(props(true, 180) < props(false, 180));
});
