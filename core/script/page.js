// The frame of every document that the script writes.

import { escHtml } from "../layout/values.js";

export function htmlDocument({ locale = "en", title = "", styleSheet, body }) {
  const head = `<meta charset="utf-8"><title>${escHtml(title)}</title><style>${styleSheet}</style>`;
  return `<!doctype html><html lang="${escHtml(locale)}"><head>${head}</head><body>${body}</body></html>`;
}
