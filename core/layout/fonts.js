// The bundled faces, and how a font id, a weight and a locale choose among them.

import NUNITO_RANGES from "@fontsource-variable/nunito/unicode.json";
import { usesArabicScript } from "./text.js";
import { clamp, css, member } from "./values.js";

// Each family's ascent and descent are trimmed by the same amount until they add up to one em.
// No baseline moves, but a line no longer reaches past a tight line height, which the measuring
// script would take for a title that is cut off.
const ASCENT_PERCENT = { Nunito: 82.9, OpenRunde: 86.4, Estedad: 75 };

// Left to find a fallback itself, the engine takes a regular face whatever the weight.
const SCRIPT_FAMILIES = {
  ar: "Noto Sans Arabic",
  fa: "Noto Sans Arabic",
  he: "Noto Sans Hebrew",
  hi: "Noto Sans Devanagari",
  ja: "Noto Sans CJK JP",
  ko: "Noto Sans CJK KR",
  th: "Noto Sans Thai",
  "zh-Hans": "Noto Sans CJK SC",
  "zh-Hant": "Noto Sans CJK TC",
};

function nunitoSubset(subset) {
  return { family: "Nunito", weight: "200 1000", file: `Nunito-${subset}.woff2`, range: NUNITO_RANGES[subset] };
}

/** Where ranges overlap the later face wins; a face without a range is its family's main one. */
export const FACES = [
  { family: "Nunito", weight: "200 1000", file: "Nunito-Variable.ttf" },
  ...["cyrillic-ext", "cyrillic", "vietnamese", "latin-ext"].map(nunitoSubset),
  { family: "OpenRunde", weight: 400, file: "OpenRunde-Regular.woff2" },
  { family: "OpenRunde", weight: 500, file: "OpenRunde-Medium.woff2" },
  { family: "OpenRunde", weight: 600, file: "OpenRunde-Semibold.woff2" },
  { family: "OpenRunde", weight: 700, file: "OpenRunde-Bold.woff2" },
  { family: "Estedad", weight: 800, file: "Estedad-ExtraBold.ttf" },
  { family: "Estedad", weight: 900, file: "Estedad-Black.ttf" },
];

function familyName(font, rtl) {
  if (rtl) return "Estedad";
  return font === "openrunde" ? "OpenRunde" : "Nunito";
}

/** A font-family list of system fonts: `family`, then the one for the locale's script, then the others. */
export function systemFamilies(family, locale) {
  const names = [family, member(SCRIPT_FAMILIES, locale), ...Object.values(SCRIPT_FAMILIES)];
  const distinct = names.filter((name, index) => name && names.indexOf(name) === index);
  return `${distinct.map((name) => `'${name}'`).join(",")},sans-serif`;
}

/** Emoji come before the system fonts, which hold plain versions of some. */
export function textFontFamily(font, locale) {
  return `'${familyName(font, usesArabicScript(locale))}','Noto Color Emoji',${systemFamilies("Inter", locale)}`;
}

/** An unset weight (0 or less) is the heaviest there is. */
export function textFontWeight(weight, rtl) {
  if (rtl) return weight > 0 && weight < 850 ? 800 : 900;
  return weight > 0 ? clamp(weight, 1, 1000) : 1000;
}

/** The CSS properties that letter a title or a text layer. */
export function fontProperties({ font, weight, letterSpacing }, locale) {
  const rtl = usesArabicScript(locale);
  return {
    "font-family": textFontFamily(font, locale),
    "font-weight": textFontWeight(weight, rtl),
    "letter-spacing": rtl ? "normal" : `${letterSpacing}em`,
  };
}

// The emoji face's ascent and descent, in em.
const EMOJI_ASCENT = 0.928;
const EMOJI_DESCENT = 0.244;

function rounded(number) {
  return Math.round(number * 1000) / 1000;
}

/**
 * The size and the raise of the emoji in a text (text.js). An emoji is taller than the letters, and would reach into
 * the line above or below: it is drawn at most a line tall, and its middle raised to that of its line, which is the
 * middle of the letters' ascent and descent.
 */
export function emojiProperties({ font }, locale, lineHeight) {
  const ascent = ASCENT_PERCENT[familyName(font, usesArabicScript(locale))] / 100;
  const size = clamp(lineHeight / (EMOJI_ASCENT + EMOJI_DESCENT), 0.1, 1);
  const raise = (ascent - (1 - ascent)) / 2 - ((EMOJI_ASCENT - EMOJI_DESCENT) / 2) * size;
  // In the emoji's own em.
  return { "--emoji-size": `${rounded(size)}em`, "--emoji-raise": `${rounded(raise / size)}em` };
}

function coversAny(range, text) {
  const characterClass = range.replace(/U\+|-/g, (mark) => (mark === "-" ? "-\\u" : "\\u")).replace(/,/g, "");
  return new RegExp(`[${characterClass}]`).test(text);
}

/** The faces that the engine would load for one text, had it all of them to choose from. */
export function facesFor({ font, weight, text }, locale) {
  const rtl = usesArabicScript(locale);
  const family = familyName(font, rtl);
  const faces = FACES.filter((face) => face.family === family);
  if (family === "Nunito") return faces.filter(({ range }) => !range || coversAny(range, text));
  return [faces.find((face) => face.weight >= textFontWeight(weight, rtl)) || faces[faces.length - 1]];
}

export function fontFaceRule({ family, weight, range }, url) {
  const ascent = ASCENT_PERCENT[family];
  const descriptors = css({
    "font-family": `'${family}'`,
    "font-weight": weight,
    "font-display": "block",
    "ascent-override": `${ascent}%`,
    "descent-override": `${(100 - ascent).toFixed(1)}%`,
    "unicode-range": range || null,
  });
  return `@font-face{${descriptors};src:url('${url}')}`;
}
