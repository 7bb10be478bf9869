// The page's free layers: texts, pictures and stickers, in front of the phone or behind it.

import { emojiProperties, fontProperties } from "./fonts.js";
import { accentHtml, textDirection } from "./text.js";
import { css, escHtml, isObject, px, safeAlignment, safeColor, safeNumber } from "./values.js";

function isLayer(stored) {
  return (
    isObject(stored) &&
    typeof stored.id === "string" &&
    (stored.kind === "text" || stored.kind === "image") &&
    [stored.x, stored.y, stored.w].every(Number.isFinite)
  );
}

function readLayer(stored) {
  return {
    id: stored.id,
    kind: stored.kind,
    side: stored.z === "back" ? "back" : "front",
    x: safeNumber(stored.x, 0),
    y: safeNumber(stored.y, 0),
    w: safeNumber(stored.w, 0),
    rotate: safeNumber(stored.rotate, 0),
    flip: stored.flip === true,
    opacity: safeNumber(stored.opacity, 1),
    asset: typeof stored.asset === "string" ? stored.asset : "",
    sticker: stored.sticker === true,
    text: typeof stored.text === "string" ? stored.text : "",
    font: stored.font,
    weight: safeNumber(stored.weight, 0),
    size: safeNumber(stored.size, 0) || 40,
    lineHeight: safeNumber(stored.lineHeight, 1.1),
    letterSpacing: safeNumber(stored.letterSpacing, -0.02),
    align: safeAlignment(stored.align),
    color: safeColor(stored.color, "#ffffff"),
  };
}

/** The valid layers of a style's `layers` value, with every default filled in and every value checked. */
export function readLayers(stored) {
  return Array.isArray(stored) ? stored.filter(isLayer).map(readLayer) : [];
}

function placement({ x, y, w, rotate, flip, opacity }) {
  return {
    left: px(x),
    top: px(y),
    width: px(w),
    transform: `translate(-50%,-50%) rotate(${rotate}deg)${flip ? " scaleX(-1)" : ""}`,
    opacity,
  };
}

/** A white cut-out edge, made of four hard shadows, and a soft shadow beneath it. */
function stickerFilter(width, shadowRadiusPerSigma) {
  const edge = Math.max(1.5, width * 0.035);
  const offsets = [[edge, 0], [-edge, 0], [0, edge], [0, -edge]];
  const outline = offsets.map(([x, y]) => `drop-shadow(${px(x)} ${px(y)} 0 #fff)`).join(" ");
  const radius = width * 0.035 * shadowRadiusPerSigma;
  return `${outline} drop-shadow(0 ${px(width * 0.02)} ${px(radius)} rgba(0,0,0,0.28))`;
}

function textLayerHtml(layer, identity, { locale, accent }) {
  const style = css({
    ...placement(layer),
    ...fontProperties(layer, locale),
    ...emojiProperties(layer, locale, layer.lineHeight),
    "font-size": px(layer.size),
    "line-height": layer.lineHeight,
    "text-align": layer.align,
    color: layer.color,
  });
  const content = accentHtml(layer.text, accent).replace(/\n/g, "<br>");
  return `<div ${identity} dir="${textDirection(locale)}" style="${style}">${content}</div>`;
}

function pictureLayerHtml(layer, identity, { assetUrl, shadowRadiusPerSigma = 1 }) {
  const url = layer.asset && assetUrl(layer.asset);
  if (!url) return "";
  const filter = layer.sticker ? stickerFilter(layer.w, shadowRadiusPerSigma) : null;
  const style = css({ ...placement(layer), filter });
  return `<img ${identity} alt="" style="${style}" src="${url}">`;
}

/**
 * The elements of one side's layers. `page` holds the `locale`, the `accent` colour, the
 * `idAttribute` that carries a layer's id, and `assetUrl`, which gives a picture's address, ready
 * to stand in an attribute, or nothing when there is no such picture. `shadowRadiusPerSigma`
 * is for a painter that blurs a drop shadow less than the web engine does.
 */
export function layersHtml(layers, side, page) {
  return layers
    .filter((layer) => layer.side === side)
    .map((layer) => {
      const identity = `${page.idAttribute}="${escHtml(layer.id)}"`;
      return (layer.kind === "text" ? textLayerHtml : pictureLayerHtml)(layer, identity, page);
    })
    .join("");
}
