// Tells the editor where the phone, the title and the layers are, in points of the preview.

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
  const { left, top, width, bottom } = range.getBoundingClientRect();
  const height = Math.min(bottom, title.getBoundingClientRect().bottom) - top;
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
    const boxes = { phone: phoneRect(lastLayout), title: titleRect(), layers: layerRects(lastLayout) };
    post("rects", JSON.stringify({ ...boxes, titleBreak: lastLayout.titleBreak }));
  });
}

/** `layout` holds the `platform`, the drawable `style`, the `compScale` and the `titleBreak` now on show. */
export function reportLayout(layout) {
  lastLayout = layout;
  reportRects();
}
