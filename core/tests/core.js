// Loads the built core.js the way the backend does. DROVIK_DATA_DIR names the folder that holds it.

import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { createContext, runInContext } from "node:vm";

export const dataFolder = process.env.DROVIK_DATA_DIR;

// Node has these and QJSEngine does not, so a script that came to rely on one has to fail here too.
const REMOVE_NEWER_LIBRARY = `
  delete Object.fromEntries; delete Object.hasOwn;
  for (const name of ["flat", "flatMap", "at", "findLast"]) delete Array.prototype[name];
  for (const name of ["replaceAll", "matchAll", "at", "trimStart", "trimEnd"]) delete String.prototype[name];
  delete this.Intl; delete this.globalThis;`;

function read(path, encoding) {
  const file = join(dataFolder, path.replace("/core/", ""));
  return existsSync(file) ? readFileSync(file, encoding) : null;
}

// The backend lends the script the web engine's word segmentation, which node has as well.
const segmenter = new Intl.Segmenter("en", { granularity: "word" });
function words(text) {
  return Array.from(segmenter.segment(text), ({ segment, isWordLike }) => ({ segment, isWordLike }));
}

const context = createContext({ __drovikHost: { read, words } });
runInContext(REMOVE_NEWER_LIBRARY, context);
runInContext(readFileSync(join(dataFolder, "core.js"), "utf8"), context);

export function call(name, args = {}) {
  return JSON.parse(context.DrovikCore.call(name, JSON.stringify(args)));
}

/** The arguments for one page whose `text` and `style` are the only entries of its set's documents. */
export function request({ text = {}, style = {}, ...rest } = {}) {
  const base = { set: "trip-1", page: "home", os: "ios", theme: "light", locale: "en", ...rest };
  return {
    texts: JSON.stringify({ [base.page]: { [base.locale]: text } }),
    styles: JSON.stringify({ [base.page]: style }),
    ...base,
  };
}

export function composite(options) {
  return call("compositeHtml", request(options));
}

/** The inline style of the element with this id. */
export function styleOf(html, id) {
  return html.match(new RegExp(`id="${id}" style="([^"]*)"`))[1];
}
