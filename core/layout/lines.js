// A title's lines as the engine has drawn them. The engine still lays out and paints the lines past a clamp, where
// their ink meets that of the last shown line, so no clip can hold them back: they are hidden letter by letter.

const HIDDEN = "data-clamped";
const ROOM = "data-ellipsis-room";

function reveal(element) {
  for (const room of element.querySelectorAll(`[${ROOM}]`)) room.remove();
  for (const hidden of element.querySelectorAll(`[${HIDDEN}]`)) hidden.replaceWith(...hidden.childNodes);
  element.normalize();
}

/** Where what `hideClampedLines` hid of an element begins, or null. */
export function hiddenPartOf(element) {
  return element.querySelector(`[${HIDDEN}]`);
}

/** A range over the text of an element that `hideClampedLines` leaves shown. */
export function shownPartOf(element) {
  const range = document.createRange();
  range.selectNodeContents(element);
  const rooms = element.querySelectorAll(`[${ROOM}]`);
  if (rooms.length > 0) range.setStartAfter(rooms[rooms.length - 1]);
  const hidden = hiddenPartOf(element);
  if (hidden) range.setEndBefore(hidden);
  return range;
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
 * The engine aligns the last shown line as if it had no "…", and then sets the "…" after its end: a line that ends at
 * the column's end would push its "…" past it, into the margin. An empty float as wide as the "…", at the end of that
 * line alone, narrows it by that much, so that the line and its "…" stay in the column whatever the alignment and
 * the direction. A float without width above it holds it down to that line, and neither takes any room elsewhere. A
 * line aligned to where it begins needs none. Gives whether it made room.
 */
function makeRoomForEllipsis(element, characters, first, style, scale) {
  const rtl = style.direction === "rtl";
  if (["start", rtl ? "right" : "left"].includes(style.textAlign)) return false;
  const lineHeight = (parseFloat(style.lineHeight) || parseFloat(style.fontSize)) * scale;
  const start = lineStartBefore(characters, first, lineHeight);
  const middle = middleOf(characters[start], document.createRange());
  if (middle === null) return false;
  const top = element.getBoundingClientRect().top + parseFloat(style.paddingTop) * scale;
  const side = rtl ? "left" : "right";
  const above = document.createElement("span");
  above.style.cssText = `float:${side};width:0;height:${(middle - top) / scale}px`;
  const room = document.createElement("span");
  room.style.cssText = `float:${side};clear:${side};width:${widthOf(element, "\u2026") / scale}px;height:1px`;
  for (const float of [above, room]) float.setAttribute(ROOM, "");
  element.prepend(above, room);
  return true;
}

/**
 * Where the "…" would cut a word of the last shown line short, the line is broken before that word, so that the "…"
 * follows the word before it, as the line breaks keep words whole. Right to left, a line with no word to break before,
 * such as one of emoji, is broken before its last emoji: the engine shortens such a line for the "…" only left to
 * right, and else leaves the "…" past the column's edge. Gives whether it broke the line.
 */
function breakBeforeCutWord(element, characters, first, style, scale, madeRoom) {
  const lineHeight = (parseFloat(style.lineHeight) || parseFloat(style.fontSize)) * scale;
  const start = lineStartBefore(characters, first, lineHeight);
  const text = characters.slice(start, first).map(([node, from, to]) => node.data.slice(from, to));
  const column = (element.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight)) * scale;
  // The "…" must fit beside the line, and so must the room kept for it, if any (makeRoomForEllipsis). With half a
  // pixel to spare: the engine measures the line whole, and a line that only just fits by the words' own widths has
  // the "…" cut into its last word.
  const room = column - (madeRoom ? 2 : 1) * widthOf(element, "\u2026") - 0.5;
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
 * the end of the last shown line, which leaves room for the "…", and a word that the "…" would cut short, which goes
 * to the hidden lines.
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
  const madeRoom = makeRoomForEllipsis(element, characters, first, style, scale);
  if (madeRoom) first = firstBelow(characters, bottom);
  if (breakBeforeCutWord(element, characters, first, style, scale, madeRoom)) {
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
