// A page's style: how its stored overrides resolve, and the checked form that drawing uses.

import DEFAULTS from "../style-defaults.json";
import { readLayers } from "./layers.js";
import { member, safeAlignment, safeColor, safeNumber } from "./values.js";

const FIELDS = Object.keys(DEFAULTS);
const COLOR_FIELDS = FIELDS.filter((field) => /Color$|^grad(From|Via|To)$/.test(field));
const NUMBER_FIELDS = FIELDS.filter((field) => typeof DEFAULTS[field] === "number");

function fits(field, value) {
  return field === "layers" ? value !== undefined && value !== null : typeof value === typeof DEFAULTS[field];
}

/** The defaults with each override laid over them in turn; values of the wrong kind do not count. */
export function resolveStyle(...overrides) {
  const style = { ...DEFAULTS };
  for (const override of overrides) {
    for (const field of FIELDS) {
      const value = member(override, field);
      if (fits(field, value)) style[field] = value;
    }
  }
  return style;
}

/** A complete style whose numbers, colours, alignment and layers can be written into CSS as they are. */
export function drawableStyle(stored) {
  const style = resolveStyle(stored);
  for (const field of NUMBER_FIELDS) style[field] = safeNumber(style[field], DEFAULTS[field]);
  for (const field of COLOR_FIELDS) style[field] = safeColor(style[field], DEFAULTS[field]);
  style.titleAlign = safeAlignment(style.titleAlign);
  style.layers = readLayers(style.layers);
  return style;
}
