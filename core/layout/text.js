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

// Scripts written without blanks between words: Thai, Lao, Myanmar, Khmer, kana and the ideographs.
const UNSPACED = new RegExp(
  "[\u0E00-\u0EFF\u1000-\u109F\u1780-\u17FF\u3005-\u3007\u3040-\u30FF\u3400-\u4DBF\u4E00-\u9FFF\uF900-\uFAFF\uFF66-\uFF9F]",
);
// Brackets and quotes that belong to the word after them.
const OPENING = "「『（【〈《〔［｛“‘(";

/**
 * The places where a run of text between blanks may break. In a script without blanks they lie between the words
 * that `segment` finds (the engine's word segmentation: `[{segment, isWordLike}]`); punctuation stays with the word
 * before it, an opening bracket with the word after it, and a highlight marker stands alone.
 */
function piecesOf(run, segment) {
  if (!segment || !UNSPACED.test(run)) return [run];
  const pieces = [];
  let opening = "";
  for (const { segment: part, isWordLike } of segment(run)) {
    if (OPENING.includes(part)) opening += part;
    else if (!isWordLike && part !== "*" && pieces.length > 0 && !opening) pieces[pieces.length - 1] += part;
    else {
      pieces.push(opening + part);
      opening = "";
    }
  }
  if (opening) pieces.push(opening);
  return pieces;
}

function linePieces(text, segment) {
  const runs = text.split(/\s+/).filter(Boolean);
  const piecesOfRun = (run, index) =>
    piecesOf(run, segment).map((piece, at) => ({ piece, spaced: index > 0 && at === 0 }));
  return [].concat(...runs.map(piecesOfRun));
}

function lineWidth(pieces) {
  const gaps = pieces.filter(({ spaced }, index) => spaced && index > 0).length;
  return pieces.reduce((sum, { piece }) => sum + visualWidth(piece), 0) + WORD_GAP * gaps;
}

function lineText(pieces) {
  return pieces.map(({ piece, spaced }, index) => (spaced && index > 0 ? ` ${piece}` : piece)).join("");
}

function endsInsideHighlight(pieces) {
  return lineText(pieces).split("*").length % 2 === 0;
}

/**
 * The user's own lines when the title has breaks; otherwise its words balanced over two lines. Without `segment`,
 * only blanks part words.
 */
export function splitTitleLines(text, segment) {
  if (/[\r\n]/.test(text)) return text.split("\n").map((line) => line.trim()).filter(Boolean);

  const pieces = linePieces(text, segment);
  if (pieces.length < 2) return pieces.map(({ piece }) => piece);

  let lines = [pieces];
  let bestScore = Infinity;
  for (let count = 1; count < pieces.length; count += 1) {
    const first = pieces.slice(0, count);
    const second = pieces.slice(count);
    if (endsInsideHighlight(first)) continue;
    const difference = lineWidth(first) - lineWidth(second);
    const score = Math.abs(difference) + (difference < 0 ? SHORT_FIRST_LINE_PENALTY : 0);
    if (score < bestScore) {
      bestScore = score;
      lines = [first, second];
    }
  }
  return lines.map(lineText);
}

/** Escaped text in which each run between two asterisks takes the accent colour. */
export function accentHtml(text, accent) {
  return escHtml(text).replace(/\*([^*]+)\*/g, (_, run) => `<span style="color:${escHtml(accent)}">${run}</span>`);
}
