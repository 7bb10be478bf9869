// The frame of every document that the script writes.

import { escHtml } from "../layout/values.js";

/** `script`, when given, is trusted code of this program: it is not escaped. */
export function htmlDocument({ locale = "en", title = "", styleSheet, body, script = "" }) {
  const scripts = script && `<script>${script}</script>`;
  const head = `<meta charset="utf-8"><title>${escHtml(title)}</title><style>${styleSheet}</style>${scripts}`;
  return `<!doctype html><html lang="${escHtml(locale)}"><head>${head}</head><body>${body}</body></html>`;
}
