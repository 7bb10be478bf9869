// The finished page as one self-contained document, for the renderer to capture and to measure.

import { FACES, facesFor, fontFaceRule } from "../layout/fonts.js";
import { layersHtml } from "../layout/layers.js";
import { platformOf } from "../layout/platforms.js";
import { SCENE_CSS, sceneHtml, sceneStyles } from "../layout/scene.js";
import { drawableStyle } from "../layout/style.js";
import { splitTitleLines, textDirection } from "../layout/text.js";
import { titleFont, titleHtml } from "../layout/title.js";
import { member } from "../layout/values.js";
import { assetUri, dataUri } from "./assets.js";
import { decoration } from "./decor.js";
import { pageStyle, pageText } from "./documents.js";
import { htmlDocument } from "./page.js";
import { PLACEHOLDER_CSS, placeholderHtml } from "./upload.js";

/** QJSEngine has no word segmentation of its own: the host lends the one that the web engine uses too. */
function segmentWords(text) {
  return __drovikHost.words(text);
}

function pictureHtml(picture) {
  return picture ? `<img alt="" src="${dataUri(picture)}">` : "";
}

/** Only the faces that this page's texts need: all of them together weigh more than a screenshot. */
function fontRules(style, title, locale) {
  const texts = style.layers.filter(({ kind }) => kind === "text").concat({ ...titleFont(style), text: title });
  const needed = [].concat(...texts.filter(({ text }) => text).map((text) => facesFor(text, locale)));
  return FACES.filter((face) => needed.includes(face))
    .map((face) => fontFaceRule(face, assetUri(`fonts/${face.file}`)))
    .join("");
}

export function compositeHtml(request) {
  const { os, theme, locale, phone, hero } = request;
  const platform = platformOf(os);
  const style = drawableStyle(pageStyle(request).style);
  const { title } = pageText(request);
  const lines = splitTitleLines(title, segmentWords);

  const liftedHero = hero && hero.image ? { rect: hero.rect, url: dataUri(hero.image) } : null;
  const { behind, front } = decoration(platform, style, lines.length, liftedHero);
  const layerPage = {
    locale,
    accent: style.accentColor,
    idAttribute: "data-kesmo-layer",
    assetUrl: (asset) => member(request.layerUris, asset),
    // The renderer draws drop shadows itself, with half the blur that the preview gives the same radius.
    shadowRadiusPerSigma: 2,
  };
  const tileUrl = (file) => assetUri(`pattern/${file}`);

  return htmlDocument({
    locale,
    title: request.pageLabel,
    styleSheet: fontRules(style, title, locale) + SCENE_CSS + (phone ? "" : PLACEHOLDER_CSS),
    body: sceneHtml(sceneStyles({ platform, style, locale, lineCount: lines.length, tileUrl }), {
      background: pictureHtml(request.background),
      decorBehind: behind,
      layersBack: layersHtml(style.layers, "back", layerPage),
      screen: phone ? pictureHtml(phone) : placeholderHtml(theme),
      decorFront: front,
      overlay: pictureHtml(request.overlay),
      layersFront: layersHtml(style.layers, "front", layerPage),
      title: lines.length > 0 ? titleHtml(lines, style.accentColor) : null,
      direction: textDirection(locale),
    }),
    script: SETTLE_SCRIPT,
  });
}
