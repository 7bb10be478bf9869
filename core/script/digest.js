// Short fingerprints of JSON values, for cache names.

import { isObject } from "../layout/values.js";

/** JSON text with sorted keys, so that the order in which a document was written does not count. */
function canonicalText(value) {
  if (Array.isArray(value)) return `[${value.map(canonicalText).join(",")}]`;
  if (!isObject(value)) return JSON.stringify(value === undefined ? null : value);
  const members = Object.keys(value).sort().map((key) => `${JSON.stringify(key)}:${canonicalText(value[key])}`);
  return `{${members.join(",")}}`;
}

function hex(word) {
  return (word >>> 0).toString(16).padStart(8, "0");
}

/** 64 bits from two multiply-and-shift lanes. The script engine offers no hash, and none here guards a secret. */
export function digestText(text) {
  let high = 0x243f6a88;
  let low = 0x13198a2e;
  for (let index = 0; index < text.length; index += 1) {
    const unit = text.charCodeAt(index);
    high = Math.imul(high ^ unit, 0x2c1b3c6d);
    high ^= high >>> 15;
    low = Math.imul(low ^ unit, 0x297a2d39);
    low ^= low >>> 13;
  }
  return hex(high) + hex(low);
}

export function digest(value) {
  return digestText(canonicalText(value));
}
