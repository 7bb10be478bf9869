// The small shapes that the playful decoration scatters around the phone.

import { boxProperties, css } from "../layout/values.js";

const TITLE_CLEARANCE = 14;

// Drawn in a square from -10 to 10, in the current colour.
const SHAPES = {
  sparkle: '<path d="M0-10C1.1-3.4 3.4-1.1 10 0 3.4 1.1 1.1 3.4 0 10-1.1 3.4-3.4 1.1-10 0-3.4-1.1-1.1-3.4 0-10Z"/>',
  ring: '<circle r="8" fill="none" stroke="currentColor" stroke-width="3.6"/>',
  dot: '<circle r="10"/>',
};

// A prop keeps to one `side` of the phone. `out` is its distance from that side and `along` its
// distance from the end that faces the title, in composite pixels at the phone's standard size.
const PROPS = [
  { shape: "sparkle", side: "right", out: 14, along: -42, size: 54, color: "accentColor", opacity: 1 },
  { shape: "sparkle", side: "right", out: 42, along: 8, size: 22, color: "titleColor", opacity: 0.85 },
  { shape: "ring", side: "left", out: 22, along: -24, size: 28, color: "titleColor", opacity: 0.5 },
  { shape: "dot", side: "left", out: 44, along: 26, size: 10, color: "accentColor", opacity: 0.95 },
  { shape: "sparkle", side: "left", out: 40, along: 560, size: 32, color: "accentColor", opacity: 0.95 },
  { shape: "dot", side: "left", out: 32, along: 604, size: 8, color: "titleColor", opacity: 0.6 },
  { shape: "ring", side: "right", out: 40, along: 700, size: 20, color: "titleColor", opacity: 0.5 },
];

function propBox({ side, out, along, size }, phone, style) {
  const x = side === "left" ? phone.left - out : phone.left + phone.width + out;
  const distance = along > 0 ? along * style.phoneScale : along;
  const y = style.textPos === "bottom" ? phone.top + phone.height - distance : phone.top + distance;
  return { left: x - size / 2, top: y - size / 2, width: size, height: size };
}

function isOnCanvas(box, canvas) {
  return box.left >= 0 && box.top >= 0 && box.left + box.width <= canvas.width && box.top + box.height <= canvas.height;
}

function isClearOf(box, title) {
  return (
    box.left + box.width + TITLE_CLEARANCE <= title.left ||
    box.top + box.height + TITLE_CLEARANCE <= title.top ||
    title.left + title.width + TITLE_CLEARANCE <= box.left ||
    title.top + title.height + TITLE_CLEARANCE <= box.top
  );
}

/** A prop that would touch the title's area (null without a title) or the canvas's edge is left out. */
export function propsHtml(canvas, phone, title, style) {
  return PROPS.map((prop) => {
    const box = propBox(prop, phone, style);
    if (!isOnCanvas(box, canvas) || (title && !isClearOf(box, title))) return "";
    const look = css({ ...boxProperties(box), color: style[prop.color], opacity: prop.opacity });
    return `<svg viewBox="-10 -10 20 20" fill="currentColor" style="${look}">${SHAPES[prop.shape]}</svg>`;
  }).join("");
}
