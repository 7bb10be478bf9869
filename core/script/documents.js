// What a set's texts and styles say about one page in one language.
//
// Both documents arrive as JSON text with every call, and a gallery asks about hundreds of pages
// in a row, so the latest of each is kept parsed.

import { resolveStyle } from "../layout/style.js";
import { isObject, member } from "../layout/values.js";
import { digest } from "./digest.js";

function parse(text) {
  try {
    return JSON.parse(text);
  } catch (error) {
    return {}; // An empty or damaged document overrides nothing.
  }
}

function rememberingLatest(read) {
  let latest = null;
  return (text) => {
    if (!latest || latest.text !== text) latest = { text, value: read(text) };
    return latest.value;
  };
}

const readTexts = rememberingLatest(parse);
const readStyles = rememberingLatest((text) => ({ document: parse(text), resolved: new Map() }));

/** The page's resolved `style` and its `fingerprint`. Both are shared between calls: do not change them. */
export function pageStyle({ styles, page, locale }) {
  const { document, resolved } = readStyles(styles);
  const localeKey = `${page}@${locale}`;
  const localeStyle = member(document, localeKey);
  const key = JSON.stringify([page, localeStyle ? locale : null]);
  if (!resolved.has(key)) {
    const style = resolveStyle(member(document, page), localeStyle);
    resolved.set(key, { style, fingerprint: digest(style) });
  }
  return resolved.get(key);
}

/** The page's `title` and the replacements for the texts on its `screen`. */
export function pageText({ texts, page, locale }) {
  const stored = member(member(readTexts(texts), page), locale);
  const title = member(stored, "title");
  const screen = member(stored, "screen");
  return { title: typeof title === "string" ? title : "", screen: isObject(screen) ? screen : {} };
}
