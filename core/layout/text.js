// The rules of on-canvas text: line balancing, highlight mark-up and writing direction.

import { escHtml } from "./values.js";

const NARROW = "iljtfIrí.,!:;'`|()[]{}";
const WIDE = "mwMW@%";
const WORD_GAP = 0.45;
const SHORT_FIRST_LINE_PENALTY = 0.5;

/** The locales lettered in the Arabic-script face, which takes no letter spacing. */
const RTL = ["fa", "ar"];

export function usesArabicScript(locale) {
  return RTL.includes(locale);
}

/** Hebrew keeps the page's own font, but its punctuation belongs at the left end all the same. */
export function textDirection(locale) {
  return usesArabicScript(locale) || locale === "he" ? "rtl" : "ltr";
}

function characterWidth(character) {
  if (character === "*") return 0;
  if (NARROW.includes(character)) return 0.45;
  return WIDE.includes(character) ? 1.5 : 1;
}

/** A word's width in average letters: an estimate that needs no font, so that every engine agrees on it. */
export function visualWidth(word) {
  return Array.from(word).reduce((sum, character) => sum + characterWidth(character), 0);
}

function lineWidth(words) {
  return words.reduce((sum, word) => sum + visualWidth(word), 0) + WORD_GAP * (words.length - 1);
}

function endsInsideHighlight(words) {
  return words.join("").split("*").length % 2 === 0;
}

/** The user's own lines when the title has breaks; otherwise its words balanced over two lines. */
export function splitTitleLines(text) {
  if (/[\r\n]/.test(text)) return text.split("\n").map((line) => line.trim()).filter(Boolean);

  const words = text.split(/\s+/).filter(Boolean);
  if (words.length < 2) return words;

  let lines = [words];
  let bestScore = Infinity;
  for (let count = 1; count < words.length; count += 1) {
    const first = words.slice(0, count);
    const second = words.slice(count);
    if (endsInsideHighlight(first)) continue;
    const difference = lineWidth(first) - lineWidth(second);
    const score = Math.abs(difference) + (difference < 0 ? SHORT_FIRST_LINE_PENALTY : 0);
    if (score < bestScore) {
      bestScore = score;
      lines = [first, second];
    }
  }
  return lines.map((line) => line.join(" "));
}

/** Escaped text in which each run between two asterisks takes the accent colour. */
export function accentHtml(text, accent) {
  return escHtml(text).replace(/\*([^*]+)\*/g, (_, run) => `<span style="color:${escHtml(accent)}">${run}</span>`);
}
