// Tells the editor where the phone, the title and the layers are, in points of the preview.

import { drawnLines, hiddenPartOf, hideClampedTitleLines, shownPartOf, widthOf } from "../layout/lines.js";
import { phoneBox } from "../layout/phone.js";
import { element } from "./dom.js";
import { post } from "./host.js";

let lastLayout = null;
let reportQueued = false;

function centred({ left, top, width, height }, rot) {
  return { cx: left + width / 2, cy: top + height / 2, w: width, h: height, rot };
}

function phoneRect({ platform, style, compScale }) {
  const { left, top, width, height } = phoneBox(platform, style);
  const points = (length) => Math.round(length * compScale);
  const box = { left: points(left), top: points(top), width: points(width), height: points(height) };
  return centred(box, style.phoneRotateZ);
}

/** The text of the last line before `node`, and where it ends on the right, or null. */
function lastLineBefore(element, node) {
  const range = document.createRange();
  range.selectNodeContents(element);
  range.setEndBefore(node);
  const count = range.toString().length;
  const characters = [];
  const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
  for (let each = walker.nextNode(); each && characters.length < count; each = walker.nextNode()) {
    for (let at = 0; at < each.length && characters.length < count; at += 1) characters.push([each, at]);
  }
  let line = null;
  for (let index = characters.length - 1; index >= 0; index -= 1) {
    const [each, at] = characters[index];
    range.setStart(each, at);
    range.setEnd(each, at + 1);
    const box = range.getBoundingClientRect();
    // A blank where the line breaks is not drawn; the "…" takes its place.
    if (box.width === 0 || box.height === 0 || (!line && /\s/.test(each.data[at]))) continue;
    if (line && box.bottom <= line.top + line.height / 2) break;
    line = line || { right: box.right, top: box.top, height: box.height, text: "" };
    line.right = Math.max(line.right, box.right);
    line.text = each.data[at] + line.text;
  }
  return line;
}

/**
 * The lines as they are drawn, not the column they stand in, and without those that the clamp hides, but with the
 * "…" that ends the last line. The engine puts that after the line's text where it fits, and else cuts the text short
 * for it, within the box of the text.
 */
function titleRect() {
  const title = element("title");
  if (!title.textContent.trim()) return null;
  const hidden = hiddenPartOf(title);
  const textBox = shownPartOf(title).getBoundingClientRect();
  const { top, height } = textBox;
  let { left, right } = textBox;
  const style = getComputedStyle(title);
  const last = hidden && lastLineBefore(title, hidden);
  if (last) {
    const scale = title.offsetWidth > 0 ? title.getBoundingClientRect().width / title.offsetWidth : 1;
    const column = (title.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight)) * scale;
    const width = widthOf(title, "\u2026");
    // The "…" ends the line, on its left right to left, where it begins.
    const text = widthOf(title, last.text.trim());
    if (text + width <= column + 0.5) {
      if (style.direction === "rtl") left = Math.min(left, last.right - text - width);
      else right = Math.max(right, last.right + width);
    }
  }
  const origin = element("wrap").getBoundingClientRect();
  return centred({ left: left - origin.left, top: top - origin.top, width: right - left, height }, 0);
}

function layerRects({ style, compScale }) {
  return [...document.querySelectorAll("[data-layer]")].flatMap((drawn) => {
    const layer = style.layers.find(({ id }) => id === drawn.dataset.layer);
    if (!layer) return [];
    return {
      id: layer.id,
      cx: layer.x * compScale,
      cy: layer.y * compScale,
      w: drawn.offsetWidth * compScale,
      h: drawn.offsetHeight * compScale,
      rot: layer.rotate,
    };
  });
}

/** Any number of requests before the next frame make one report. */
export function reportRects() {
  if (reportQueued || !lastLayout) return;
  reportQueued = true;
  requestAnimationFrame(() => {
    reportQueued = false;
    // Here too, after a change of text or of the fonts, and before the frame is painted.
    hideClampedTitleLines();
    const boxes = { phone: phoneRect(lastLayout), title: titleRect(), layers: layerRects(lastLayout) };
    post("rects", JSON.stringify({ ...boxes, titleLines: drawnLines(element("title")) }));
  });
}

/** `layout` holds the `platform`, the drawable `style` and the `compScale` now on show. */
export function reportLayout(layout) {
  lastLayout = layout;
  reportRects();
}
