// Stored documents are written by people and by AI tools, so no value of theirs reaches
// mark-up or a style sheet except through these functions.

const ENTITIES = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&#39;" };
const COLOR = /^(#([\da-f]{3,4}|[\da-f]{6}|[\da-f]{8})|[a-z]+|(rgb|hsl)a?\([\da-z.,%/ +-]*\))$/i;
const ALIGNMENTS = ["left", "center", "right", "start", "end", "justify"];

// Far beyond any canvas, yet small enough that products of such numbers stay finite.
const LARGEST_NUMBER = 1e5;

export function isObject(value) {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

/** The object's own value at `key`; ids such as "constructor" find nothing inherited. */
export function member(object, key) {
  return isObject(object) && Object.prototype.hasOwnProperty.call(object, key) ? object[key] : undefined;
}

export function clamp(value, lowest, highest) {
  return Math.min(highest, Math.max(lowest, value));
}

/** Text that is safe both between tags and inside a quoted attribute. */
export function escHtml(text) {
  return String(text).replace(/[&<>"']/g, (character) => ENTITIES[character]);
}

export function safeNumber(value, fallback) {
  return Number.isFinite(value) ? clamp(value, -LARGEST_NUMBER, LARGEST_NUMBER) : fallback;
}

export function safeColor(value, fallback) {
  return typeof value === "string" && COLOR.test(value.trim()) ? value.trim() : fallback;
}

export function safeAlignment(value) {
  return ALIGNMENTS.includes(value) ? value : "center";
}

export function px(length) {
  return `${Math.round(length * 100) / 100}px`;
}

/** The text of a `style` attribute; properties whose value is null are left out. */
export function css(properties) {
  return Object.keys(properties)
    .filter((name) => properties[name] !== null)
    .map((name) => `${name}:${properties[name]}`)
    .join(";");
}

export function boxProperties({ left, top, width, height }) {
  return { left: px(left), top: px(top), width: px(width), height: px(height) };
}
