// A title's lines as the engine has drawn them. The engine still lays out and paints the lines past a clamp, where
// their ink meets that of the last shown line, so no clip can hold them back: they are hidden letter by letter.

const HIDDEN = "data-clamped";

function reveal(element) {
  for (const hidden of element.querySelectorAll(`[${HIDDEN}]`)) hidden.replaceWith(...hidden.childNodes);
  element.normalize();
}

/** Where what `hideClampedLines` hid of an element begins, or null. */
export function hiddenPartOf(element) {
  return element.querySelector(`[${HIDDEN}]`);
}

/** Every character of the element's text as `[node, start, end]`, in order. */
function charactersOf(element) {
  const characters = [];
  const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    for (let start = 0; start < node.length; ) {
      const end = start + (node.data.codePointAt(start) > 0xffff ? 2 : 1);
      characters.push([node, start, end]);
      start = end;
    }
  }
  return characters;
}

/** The vertical middle of a character as drawn, or null for one that takes no room, such as a blank at a break. */
function middleOf([node, start, end], range) {
  range.setStart(node, start);
  range.setEnd(node, end);
  const box = range.getBoundingClientRect();
  return box.width === 0 && box.height === 0 ? null : (box.top + box.bottom) / 2;
}

/** The index of the first character that lies below `bottom`, or the count of characters when none does. */
function firstBelow(characters, bottom) {
  const range = document.createRange();
  let first = characters.length;
  for (let index = characters.length - 1; index >= 0; index -= 1) {
    const middle = middleOf(characters[index], range);
    if (middle === null) continue;
    if (middle <= bottom) break;
    first = index;
  }
  return first;
}

/** The width of a text on one line as the element would draw it, in pixels of the view. */
export function widthOf(element, text) {
  const probe = document.createElement("span");
  probe.textContent = text;
  probe.style.cssText = "position:absolute;visibility:hidden;white-space:nowrap;left:0;top:0";
  element.append(probe);
  const { width } = probe.getBoundingClientRect();
  probe.remove();
  return width;
}

const wordSegmenter = new Intl.Segmenter("en", { granularity: "word" });

/** The starts of a line's segments that are `wanted`, in characters of the line, from the last; none at its start. */
function startsOf(segmenter, text, wanted) {
  const starts = [];
  let offset = 0;
  let index = 0;
  for (const segment of segmenter.segment(text.join(""))) {
    while (offset < segment.index) offset += text[index++].length;
    if (wanted(segment) && index > 0) starts.unshift(index);
  }
  return starts;
}

/** The index of the first character of the line that ends before `end`. */
function lineStartBefore(characters, end, lineHeight) {
  const range = document.createRange();
  let lastMiddle = null;
  let start = end;
  for (let index = end - 1; index >= 0; index -= 1) {
    const middle = middleOf(characters[index], range);
    if (middle === null) continue;
    if (lastMiddle !== null && middle < lastMiddle - lineHeight / 2) break;
    lastMiddle = lastMiddle === null ? middle : Math.min(lastMiddle, middle);
    start = index;
  }
  return start;
}

/**
 * Where the "…" would cut a word of the last shown line short, the line is broken before that word, so that the "…"
 * follows the word before it, as the line breaks keep words whole. Right to left, a line with no word to break before,
 * such as one of emoji, is broken before its last emoji: the engine shortens such a line for the "…" only left to
 * right, and else leaves the "…" past the column's edge. Gives whether it broke the line.
 */
function breakBeforeCutWord(element, characters, first, style, scale) {
  const lineHeight = (parseFloat(style.lineHeight) || parseFloat(style.fontSize)) * scale;
  const start = lineStartBefore(characters, first, lineHeight);
  const text = characters.slice(start, first).map(([node, from, to]) => node.data.slice(from, to));
  const column = (element.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight)) * scale;
  // The engine places the line by its alignment as if it had no "…", which then follows its end: a centred line
  // keeps half of what it leaves free after it. With half a pixel to spare: the engine measures the line whole, and a
  // line that only just fits by the words' own widths has the "…" cut into its last word.
  const ellipsis = widthOf(element, "\u2026");
  const room = column - (style.textAlign === "center" ? 2 : 1) * ellipsis - 0.5;
  const fits = (count) => widthOf(element, text.slice(0, count).join("").trimEnd()) <= room;
  if (fits(text.length)) return false;

  const end =
    startsOf(wordSegmenter, text, (segment) => segment.isWordLike).find(fits) ||
    (style.direction === "rtl" ? startsOf(wordSegmenter, text, () => true).find(fits) : undefined);
  if (end === undefined) return false;
  const [node, from] = characters[start + end];
  const cut = document.createElement("br");
  cut.setAttribute(HIDDEN, "");
  node.parentNode.insertBefore(cut, from > 0 ? node.splitText(from) : node);
  return true;
}

/**
 * Hides whatever an element's line clamp leaves below its last shown line, and shows again what an earlier call hid.
 * Hidden text keeps its place, so nothing moves: the lines, the "…" and every measurement stay as they were, but for
 * a word that the "…" would cut short, which goes to the hidden lines.
 */
export function hideClampedLines(element) {
  reveal(element);
  const style = getComputedStyle(element);
  if (shownLinesOf(style) === Infinity) return;
  const box = element.getBoundingClientRect();
  const scale = element.offsetHeight > 0 ? box.height / element.offsetHeight : 1;
  const bottom = box.bottom - parseFloat(style.paddingBottom) * scale;

  let characters = charactersOf(element);
  let first = firstBelow(characters, bottom);
  if (first === characters.length) return;
  if (breakBeforeCutWord(element, characters, first, style, scale)) {
    characters = charactersOf(element);
    first = firstBelow(characters, bottom);
  }

  // Each text is wrapped where it stands, so that showing it again leaves the highlights as they were.
  const [node, start] = characters[first];
  const texts = [start > 0 ? node.splitText(start) : node];
  for (const [text] of characters.slice(first)) if (text !== node && !texts.includes(text)) texts.push(text);
  for (const text of texts) {
    const hidden = document.createElement("span");
    hidden.setAttribute(HIDDEN, "");
    hidden.style.visibility = "hidden";
    text.replaceWith(hidden);
    hidden.append(text);
  }
}

function shownLinesOf(style) {
  const clamp = parseInt(style.webkitLineClamp, 10);
  return clamp > 0 ? clamp : Infinity;
}

/**
 * The lines of an element's text, each `{text, hidden}`, in order: a line begins where a character stands lower than
 * half a line below the one before it. Blanks at a break go with the line before.
 */
export function drawnLines(element) {
  const style = getComputedStyle(element);
  const scale = element.offsetHeight > 0 ? element.getBoundingClientRect().height / element.offsetHeight : 1;
  const lineHeight = (parseFloat(style.lineHeight) || parseFloat(style.fontSize)) * scale;
  const range = document.createRange();
  const lines = [];
  let lastMiddle = -Infinity;
  for (const character of charactersOf(element)) {
    const middle = middleOf(character, range);
    if (lines.length === 0 || (middle !== null && middle > lastMiddle + lineHeight / 2)) lines.push("");
    if (middle !== null) lastMiddle = Math.max(lastMiddle, middle);
    const [node, start, end] = character;
    lines[lines.length - 1] += node.data.slice(start, end);
  }
  const shown = shownLinesOf(style);
  return lines.map((text, index) => ({ text, hidden: index >= shown }));
}

/** The title and its outline, which lies beneath it. */
export function hideClampedTitleLines() {
  for (const id of ["title", "titleOutline"]) {
    const element = document.getElementById(id);
    if (element) hideClampedLines(element);
  }
}
