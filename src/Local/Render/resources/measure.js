// Measures a composite's title, layers and phone, and says in plain sentences what would be hard to read.

const SMALLEST_TITLE = 40;
const SMALLEST_TEXT = 22;

const px = Math.round;
const rounded = (box) => [box.left, box.top, box.width, box.height].map(px);
const issues = [];

const sharedHeight = (a, b) => Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
const overlap = (a, b) => Math.min(a.right, b.right) > Math.max(a.left, b.left) && sharedHeight(a, b) > 0;

/** The box of an element's text, without the lines that a clamp hides. */
function inkOf(el) {
  const range = document.createRange();
  range.selectNodeContents(el);
  const { left, right, width, ...text } = range.getBoundingClientRect().toJSON();
  const box = el.getBoundingClientRect();
  const top = Math.max(text.top, box.top);
  const bottom = Math.min(text.bottom, box.bottom);
  return { left, right, width, top, bottom, height: Math.max(0, bottom - top) };
}

function checkEdges(box, subject) {
  const excesses = [
    [-box.left, "past the left edge"],
    [box.right - window.innerWidth, "past the right edge"],
    [-box.top, "above the top edge"],
    [box.bottom - window.innerHeight, "below the bottom edge"],
  ]
    .filter(([excess]) => excess > 1)
    .map(([excess, where]) => `${px(excess)}px ${where}`);
  if (excesses.length > 0) issues.push(`${subject} runs off the canvas: ${excesses.join(", ")}.`);
}

function widthOf(word, style) {
  const span = document.createElement("span");
  span.textContent = word;
  span.style.cssText = "position:absolute;visibility:hidden;white-space:nowrap;-webkit-text-stroke:0";
  // One by one, because the computed `font` is empty as soon as the shorthand cannot express it.
  const lettering = ["fontFamily", "fontSize", "fontWeight", "fontStyle", "fontStretch", "fontVariant"];
  for (const name of [...lettering, "letterSpacing", "fontFeatureSettings", "textRendering"]) {
    span.style[name] = style[name];
  }
  document.body.append(span);
  const { width } = span.getBoundingClientRect();
  span.remove();
  return width;
}

// Scripts written without blanks, in which the engine's dictionaries find the words.
const UNSPACED = /[\p{sc=Han}\p{sc=Hiragana}\p{sc=Katakana}\p{sc=Thai}\p{sc=Lao}\p{sc=Khmer}\p{sc=Myanmar}]/u;
const segmenter = new Intl.Segmenter("en", { granularity: "word" });
const graphemes = new Intl.Segmenter("en", { granularity: "grapheme" });
const EMOJI = /\p{Extended_Pictographic}/u;

/** A run between blanks in pieces that the engine may break between: a line may end before and after an emoji. */
function piecesOf(run) {
  const pieces = [];
  let isAfterEmoji = true;
  for (const { segment } of graphemes.segment(run)) {
    const isEmoji = EMOJI.test(segment);
    if (isEmoji || isAfterEmoji) pieces.push(segment);
    else pieces[pieces.length - 1] += segment;
    isAfterEmoji = isEmoji;
  }
  return pieces;
}

/** The words of a text: runs between blanks, and in a script without blanks the words within them. */
function wordsOf(text) {
  const runs = [].concat(...text.split(/\s+/).filter(Boolean).map(piecesOf));
  const words = (run) =>
    [...segmenter.segment(run)].filter(({ isWordLike }) => isWordLike).map(({ segment }) => segment);
  return [].concat(...runs.map((run) => (UNSPACED.test(run) ? words(run) : [run])));
}

/** The text of an element as it is laid out, with what the page hides past a title's clamp (`data-clamped`). */
function wholeTextOf(el) {
  const hidden = [...el.querySelectorAll("[data-clamped]")];
  for (const part of hidden) part.style.visibility = "visible";
  const text = el.innerText;
  for (const part of hidden) part.style.visibility = "hidden";
  return text;
}

/** The words that the page shows, at least in part, each whole. */
function shownWordsOf(el) {
  return wordsOf(wholeTextOf(el)).slice(0, wordsOf(el.innerText).length);
}

/** The widest of the words that do not fit the column, or null. */
function tooWideWord(el, column) {
  const style = getComputedStyle(el);
  let widest = null;
  for (const word of shownWordsOf(el)) {
    const width = widthOf(word, style);
    if (width > (widest?.width ?? column + 1)) widest = { word, width };
  }
  return widest;
}

function measureTitle(el, ink, phone) {
  const style = getComputedStyle(el);
  const size = parseFloat(style.fontSize);
  const lineHeight = parseFloat(style.lineHeight) || size * 1.12;
  const padding = parseFloat(style.paddingTop) + parseFloat(style.paddingBottom);
  const shown = parseInt(style.webkitLineClamp, 10) || 2;
  const lines = Math.max(1, px((el.scrollHeight - padding) / lineHeight));
  const truncated = el.scrollHeight > el.clientHeight + 2;
  const column = el.parentElement.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);

  if (truncated) {
    issues.push(
      `The title is cut off with "…": at ${px(size)}px it needs ${lines} lines and its box shows ${shown}. ` +
        `Shorten it, break it with \\n into at most ${Math.max(2, shown)} lines, or lower titleSize.`,
    );
  }
  const wide = tooWideWord(el, column);
  if (wide) {
    issues.push(
      `The title word "${wide.word}" is ${px(wide.width)}px wide but the title column is ${px(column)}px, ` +
        `so it breaks in the middle. Use a shorter word or a smaller titleSize.`,
    );
  }
  checkEdges(ink, "The title");
  if (phone && overlap(ink, phone)) {
    issues.push(`The title's text overlaps the phone by ${px(sharedHeight(ink, phone))}px vertically.`);
  }
  if (size < SMALLEST_TITLE) {
    issues.push(
      `The title is ${px(size)}px — too small to read on a store page (keep it at ${SMALLEST_TITLE}px or more).`,
    );
  }
  const text = wholeTextOf(el);
  return { lines, maxLines: shown, truncated, fontSize: size, columnWidth: px(column), box: rounded(ink), text };
}

function measureLayer(el, titleInk) {
  const id = el.getAttribute("data-kesmo-layer");
  const box = el.getBoundingClientRect();
  if (el.localName === "img") return { id, kind: "image", box: rounded(box), fontSize: 0 };

  // Half an emoji left by the cut is no text, and would spoil the report.
  const excerpt = el.innerText.trim().slice(0, 40).replace(/[\ud800-\udbff]$/, "");
  const name = `The text "${excerpt}" (layer ${id})`;
  const size = parseFloat(getComputedStyle(el).fontSize);

  checkEdges(box, name);
  if (size < SMALLEST_TEXT) {
    issues.push(`${name} is ${px(size)}px — too small to read on a store page (${SMALLEST_TEXT}px or more).`);
  }
  if (titleInk && overlap(box, titleInk)) issues.push(`${name} overlaps the title.`);
  const wide = tooWideWord(el, el.clientWidth);
  if (wide) {
    issues.push(
      `${name}: the word "${wide.word}" is wider than its box (${px(wide.width)}px vs ${px(el.clientWidth)}px). ` +
        `Widen the box (w) or shorten the word.`,
    );
  }
  return { id, kind: "text", box: rounded(box), fontSize: size };
}

const phone = document.querySelector("[data-kesmo-phone]")?.getBoundingClientRect();
const titleElement = document.querySelector("[data-kesmo-title]");
const titleInk = titleElement && inkOf(titleElement);
const title = titleElement && measureTitle(titleElement, titleInk, phone);
const layers = [...document.querySelectorAll("[data-kesmo-layer]")].map((el) => measureLayer(el, titleInk));
return { issues, title, layers, phone: phone ? rounded(phone) : null };
