// The page as a whole. The export and the live preview both draw this one scene, in composite
// pixels, so that they cannot disagree.

import { gradientStyle, patternStyle } from "./backdrop.js";
import { phoneStyles } from "./phone.js";
import { titleStyles } from "./title.js";
import { css, px } from "./values.js";

export { default as SCENE_CSS } from "./scene.css";

/** The inline style of every element of the scene, by id, for a drawable style. */
export function sceneStyles({ platform, style, locale, lineCount, tileUrl }) {
  return {
    stage: css({ width: px(platform.canvas.width), height: px(platform.canvas.height) }),
    bg: gradientStyle(style),
    pattern: patternStyle(style, tileUrl),
    ...phoneStyles(platform, style),
    ...titleStyles(platform, style, locale, lineCount),
  };
}

/** The scene's elements from back to front. `parts` holds the HTML that goes into them; any may be missing. */
export function sceneHtml(styles, parts) {
  const div = (id, content = "", attributes = "") =>
    `<div id="${id}" style="${styles[id] || ""}"${attributes && ` ${attributes}`}>${content}</div>`;

  const phone = div("phoneClip", div("screen", parts.screen)) + div("ring");
  const titleAttributes = `dir="${parts.direction || "ltr"}"`;
  const title =
    div("titleOutline", parts.title, `${titleAttributes} aria-hidden="true"`) +
    div("title", parts.title, `${titleAttributes} data-kesmo-title`);

  const elements = [
    div("bg", parts.background),
    div("pattern"),
    div("decorBehind", parts.decorBehind),
    div("layersBack", parts.layersBack),
    div("phone", phone, "data-kesmo-phone"),
    div("decorFront", parts.decorFront),
    div("overlay", parts.overlay),
    div("layersFront", parts.layersFront),
    parts.title === null ? "" : div("textLayer", div("titleBox", title)),
  ];
  return div("stage", elements.join(""));
}
