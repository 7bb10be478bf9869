// The screen of a page that shows a stored picture, and what stands in for a missing one.

import pictureIcon from "lucide-static/icons/image.svg";
import { escHtml } from "../layout/values.js";
import { htmlDocument } from "./page.js";
import PLACEHOLDER_CSS from "./placeholder.css";

export { PLACEHOLDER_CSS };

const FILL_CSS = "html,body{height:100%;margin:0;overflow:hidden}";
const PICTURE_CSS = "img{display:block;width:100%;height:100%;object-fit:cover;object-position:top}";

/** It does not show the page's label, which is no part of a composite's cache name. */
export function placeholderHtml(theme) {
  return `<div class="placeholder ${theme === "light" ? "light" : "dark"}">
    <div class="placeholder-body"><span>${pictureIcon}</span>No screenshot yet</div>
  </div>`;
}

export function uploadPreviewHtml({ label, theme, imageUrl }) {
  return htmlDocument({
    title: label,
    styleSheet: FILL_CSS + (imageUrl ? PICTURE_CSS : PLACEHOLDER_CSS),
    body: imageUrl ? `<img alt="" src="${escHtml(imageUrl)}">` : placeholderHtml(theme),
  });
}
