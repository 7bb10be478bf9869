// The entry of core.js: the bundle's exports become the global `DrovikCore`.

import { member } from "../layout/values.js";
import { pageHtml, screenTexts } from "../sample/pages.js";
import { catalog } from "./catalog.js";
import { compositeHtml } from "./composite.js";
import { decor } from "./decor.js";
import { orderedPages } from "./order.js";
import { compositeName, pagePlan } from "./plan.js";
import { uploadPreviewHtml } from "./upload.js";

const FUNCTIONS = {
  catalog,
  pagePlan,
  compositeName,
  compositeHtml,
  pageHtml,
  previewHtml: pageHtml,
  uploadPreviewHtml,
  decor,
  screenTexts,
  orderedPages,
};

/** Runs the named function on arguments given as JSON text, and answers its result as JSON text. */
export function call(name, argumentText) {
  const run = member(FUNCTIONS, name);
  if (!run) throw new Error(`Unknown function: ${name}`);
  return JSON.stringify(run(JSON.parse(argumentText) || {}));
}
