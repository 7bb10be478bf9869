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

// What may follow a character and belong to it: combining marks, variation selectors and the keycap's frame.
const BELONGS_TO_THE_PREVIOUS = /[\u0300-\u036F\u1AB0-\u1AFF\u1DC0-\u1DFF\u20D0-\u20FF\uFE00-\uFE0F\uFE20-\uFE2F]/;

/**
 * Whether the asterisk at `index` can open or close a highlighted run. One that a keycap or another mark follows is
 * part of a character, such as *️⃣, and never mark-up. The editor reads mark-up by the same rules (Support/Markup).
 */
export function isMarker(text, index) {
  return text[index] === "*" && !BELONGS_TO_THE_PREVIOUS.test(text.charAt(index + 1));
}

function nextMarker(text, from) {
  for (let index = from; index < text.length; index += 1) if (isMarker(text, index)) return index;
  return -1;
}

/**
 * The text in runs `{text, highlighted}`. From left to right, an asterisk opens a run that the next one closes; an
 * asterisk without a partner, and both of a pair with nothing between them, stay as they are.
 */
export function highlightRuns(text) {
  const runs = [];
  const append = (part, highlighted) => {
    if (!part) return;
    const last = runs[runs.length - 1];
    if (last && last.highlighted === highlighted) last.text += part;
    else runs.push({ text: part, highlighted });
  };
  let plainFrom = 0;
  let open = nextMarker(text, 0);
  while (open >= 0) {
    const close = nextMarker(text, open + 1);
    if (close < 0) break;
    if (close === open + 1) {
      open = nextMarker(text, close + 1);
      continue;
    }
    append(text.slice(plainFrom, open), false);
    append(text.slice(open + 1, close), true);
    plainFrom = close + 1;
    open = nextMarker(text, plainFrom);
  }
  append(text.slice(plainFrom), false);
  return runs;
}

function markerCount(text) {
  let count = 0;
  for (let index = 0; index < text.length; index += 1) if (isMarker(text, index)) count += 1;
  return count;
}

function characterWidth(character, next) {
  if (character === "*" && !BELONGS_TO_THE_PREVIOUS.test(next)) return 0;
  if (NARROW.includes(character)) return 0.45;
  return WIDE.includes(character) ? 1.5 : 1;
}

/** A word's width in average letters: an estimate that needs no font, so that every engine agrees on it. */
export function visualWidth(word) {
  const characters = Array.from(word);
  const widthAt = (index) => characterWidth(characters[index], characters[index + 1] || "");
  return characters.reduce((sum, _, index) => sum + widthAt(index), 0);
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
  return markerCount(lineText(pieces)) % 2 === 1;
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

// Pictographs and symbols that the emoji face draws, and what joins or follows one to make one emoji: the emoji
// presentation selector, the keycap's frame, skin tones, tags and the zero-width joiner, which the engine lacks the
// character classes to name.
const PICTOGRAPH = /^(?:[\u2300-\u23FF\u2600-\u27BF\u2B00-\u2BFF]|\uD83C[\uDC00-\uDFFF]|\uD83D[\uDC00-\uDFFF]|\uD83E[\uDC00-\uDEFF])/;
const PRESENTED = /^[\s\S](?:\uFE0F\u20E3?|\u20E3)/;
const FOLLOWER = /^(?:\uFE0F|\u20E3|\uD83C[\uDFFB-\uDFFF]|\uDB40[\uDC20-\uDC7F])/;
const JOINER = "\u200D";

/** The length of the emoji that begins at `index`, or 0 when none does. */
function emojiLength(text, index) {
  const rest = text.slice(index);
  const start = PRESENTED.exec(rest) || PICTOGRAPH.exec(rest);
  if (!start) return 0;
  let length = start[0].length;
  for (;;) {
    const follower = FOLLOWER.exec(rest.slice(length));
    const joined = rest[length] === JOINER ? emojiLength(rest, length + 1) : 0;
    if (follower) length += follower[0].length;
    else if (joined > 0) length += 1 + joined;
    else return length;
  }
}

/**
 * Escaped text in which each run of emoji stands in an element of the class "emoji". An emoji is taller than a line of
 * letters; the scene's style sheet fits it into its line.
 */
export function emojiHtml(text) {
  let html = "";
  let plainFrom = 0;
  for (let index = 0; index < text.length; ) {
    let end = index;
    for (let length = emojiLength(text, end); length > 0; length = emojiLength(text, end)) end += length;
    if (end === index) {
      index += 1;
      continue;
    }
    html += `${escHtml(text.slice(plainFrom, index))}<span class="emoji">${escHtml(text.slice(index, end))}</span>`;
    plainFrom = index = end;
  }
  return html + escHtml(text.slice(plainFrom));
}

/** Escaped text in which each run between two asterisks takes the accent colour. */
export function accentHtml(text, accent) {
  const runHtml = ({ text: part, highlighted }) =>
    highlighted ? `<span style="color:${escHtml(accent)}">${emojiHtml(part)}</span>` : emojiHtml(part);
  return highlightRuns(text).map(runHtml).join("");
}
