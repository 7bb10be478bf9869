// Tells the editor where the phone, the title and the layers are, in points of the preview.

import { drawnLines, hiddenPartOf, hideClampedTitleLines } from "../layout/lines.js";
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

/** The lines as they are drawn, not the column they stand in, and without those that the clamp hides. */
function titleRect() {
  const title = element("title");
  if (!title.textContent.trim()) return null;
  const range = document.createRange();
  range.selectNodeContents(title);
  const hidden = hiddenPartOf(title);
  if (hidden) range.setEndBefore(hidden);
  const { left, top, width, height } = range.getBoundingClientRect();
  const origin = element("wrap").getBoundingClientRect();
  return centred({ left: left - origin.left, top: top - origin.top, width, height }, 0);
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
