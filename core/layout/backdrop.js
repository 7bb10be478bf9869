// What lies behind everything: the gradient and the texture over it.

import { css, px } from "./values.js";

/** The texture tiles in `assets/pattern`, with their sizes in composite pixels. */
export const PATTERNS = [
  { id: "wiggle", file: "wiggle.svg", width: 52, height: 26 },
  { id: "links", file: "links.svg", width: 60, height: 96 },
  { id: "hexagons", file: "hexagons.svg", width: 28, height: 49 },
  { id: "tic-tac-toe", file: "tic-tac-toe.svg", width: 64, height: 64 },
];

export function gradientStyle({ gradAngle, gradFrom, gradVia, gradTo }) {
  return `background:linear-gradient(${gradAngle}deg,${gradFrom} 0%,${gradVia} 45%,${gradTo} 100%)`;
}

/** The texture is a colour seen through a tiled mask; `tileUrl` gives the address of a tile's file. */
export function patternStyle(style, tileUrl) {
  const tile = PATTERNS.find(({ id }) => id === style.bgPattern);
  if (!tile) return "display:none";
  const scaled = (length) => px(Math.max(1, Math.round(length * style.bgPatternScale)));
  return css({
    "background-color": style.bgPatternColor,
    opacity: style.bgPatternOpacity,
    "-webkit-mask": `url('${tileUrl(tile.file)}') 0 0/${scaled(tile.width)} ${scaled(tile.height)} repeat`,
  });
}
