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

/**
 * Hides whatever an element's line clamp leaves below its last shown line, and shows again what an earlier call hid.
 * Hidden text keeps its place, so nothing moves: the lines, the "…" and every measurement stay as they were.
 */
export function hideClampedLines(element) {
  reveal(element);
  const style = getComputedStyle(element);
  if (shownLinesOf(style) === Infinity) return;
  const box = element.getBoundingClientRect();
  const scale = element.offsetHeight > 0 ? box.height / element.offsetHeight : 1;
  const bottom = box.bottom - parseFloat(style.paddingBottom) * scale;

  const characters = charactersOf(element);
  const first = firstBelow(characters, bottom);
  if (first === characters.length) return;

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
