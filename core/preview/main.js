// The editor's live preview: the export's own scene, laid out in composite pixels and scaled as a
// whole to the size of the editor's canvas.

import { FACES, fontFaceRule } from "../layout/fonts.js";
import { layersHtml } from "../layout/layers.js";
import { platformOf } from "../layout/platforms.js";
import { SCENE_CSS, sceneHtml, sceneStyles } from "../layout/scene.js";
import { drawableStyle } from "../layout/style.js";
import { splitTitleLines, textDirection } from "../layout/text.js";
import { titleHtml } from "../layout/title.js";
import { css, escHtml, px } from "../layout/values.js";
import { requestDecor, showDecor } from "./decor.js";
import { drawnPicture, element, query, showChangedChildren, showHtml } from "./dom.js";
import { connect } from "./host.js";
import { reportLayout, reportRects } from "./rects.js";
import { drawScreen } from "./screen.js";

const wordSegmenter = new Intl.Segmenter("en", { granularity: "word" });

function segmentWords(text) {
  return Array.from(wordSegmenter.segment(text), ({ segment, isWordLike }) => ({ segment, isWordLike }));
}

function drawFrame(state, { platform, style, compScale }, lineCount) {
  const tileUrl = (file) => `/pattern/${file}`;
  const styles = sceneStyles({ platform, style, locale: state.locale, lineCount, tileUrl });
  styles.wrap = css({
    width: px(Math.round(platform.canvas.width * compScale)),
    height: px(Math.round(state.boxHeight)),
  });
  styles.stage += `;transform:scale(${compScale})`;
  for (const [id, text] of Object.entries(styles)) element(id).style.cssText = text;

  // Decorations arrive only once a drag has settled; the lifted hero must not be left behind meanwhile.
  document.querySelector("[data-hero]")?.setAttribute("style", styles.phone);
}

function drawPicture(id, url) {
  showHtml(id, url ? `<img alt="" src="${escHtml(drawnPicture(url))}">` : "");
}

function drawTitle(lines, style, locale) {
  for (const id of ["title", "titleOutline"]) {
    element(id).dir = textDirection(locale);
    showHtml(id, titleHtml(lines, style.accentColor));
  }
}

function drawLayers({ set, locale }, style) {
  const page = {
    locale,
    accent: style.accentColor,
    idAttribute: "data-layer",
    assetUrl: (asset) => escHtml(drawnPicture(`/api/layer-asset?${query({ set, asset })}`)),
  };
  showChangedChildren("layersBack", layersHtml(style.layers, "back", page));
  showChangedChildren("layersFront", layersHtml(style.layers, "front", page));
}

/** The editor draws the text that is being typed itself. Ours keeps its place, and is still reported. */
function hideEdited(editing) {
  element("textLayer").style.visibility = editing === "title" ? "hidden" : "";
  for (const layer of document.querySelectorAll("[data-layer]")) {
    layer.style.visibility = editing === `layer:${layer.dataset.layer}` ? "hidden" : "";
  }
}

function apply(state) {
  const platform = platformOf(state.os);
  const style = drawableStyle(state.style);
  const layout = { platform, style, compScale: state.boxHeight / platform.canvas.height };
  const lines = splitTitleLines(state.title, segmentWords);

  document.documentElement.lang = state.locale;
  drawFrame(state, layout, lines.length);
  drawPicture("bg", state.hasBg && state.bgUrl);
  drawPicture("overlay", state.hasOverlay && state.overlayUrl);
  drawScreen(state);
  drawTitle(lines, style, state.locale);
  drawLayers(state, style);
  hideEdited(state.editing);
  requestDecor(state, lines.length);
  reportLayout(layout);
}

function start() {
  const styleSheet = document.createElement("style");
  styleSheet.textContent = FACES.map((face) => fontFaceRule(face, `/fonts/${face.file}`)).join("") + SCENE_CSS;
  document.head.append(styleSheet);
  showHtml("wrap", sceneHtml({}, { screen: '<iframe scrolling="no"></iframe>' }));

  // A picture's height and a text's size are known only once the picture or the face has loaded.
  for (const id of ["layersBack", "layersFront"]) element(id).addEventListener("load", reportRects, { capture: true });
  document.fonts.addEventListener("loadingdone", reportRects);

  window.__drovik = { apply };
  connect(showDecor);
}

start();
