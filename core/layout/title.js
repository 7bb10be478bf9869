// The title: its band at one end of the canvas, the box reserved in it, and its lettering.

import { emojiProperties, fontProperties } from "./fonts.js";
import { accentHtml } from "./text.js";
import { boxProperties, clamp, css, px } from "./values.js";

const GUTTER = 40;
const LARGEST_INK_PAD = 36;

function reservedLines(lineCount) {
  return clamp(lineCount, 2, 4);
}

function reservedHeight(style, lineCount) {
  return Math.round(style.titleSize * style.titleLineHeight * reservedLines(lineCount));
}

/** Room for ink that overhangs the letters' boxes. It comes out of the gutters, so it moves no line break. */
function inkPad({ titleSize, titleStroke }) {
  return clamp(Math.ceil(titleSize * 0.08 + titleStroke / 2), 0, LARGEST_INK_PAD);
}

function bandBox({ canvas, textSpace }, style) {
  const width = style.titleWidth > 0 ? style.titleWidth + 2 * GUTTER : canvas.width;
  return {
    left: (canvas.width - width) / 2 + style.titleOffsetX,
    top: (style.textPos === "bottom" ? canvas.height - textSpace : 0) + style.titleOffsetY,
    width,
    height: textSpace,
  };
}

/** The area that a title of so many lines may fill. */
export function titleArea(platform, style, lineCount) {
  const band = bandBox(platform, style);
  const height = reservedHeight(style, lineCount);
  return {
    left: band.left + GUTTER,
    top: band.top + (band.height - height) / 2,
    width: band.width - 2 * GUTTER,
    height,
  };
}

export function titleFont(style) {
  return { font: style.titleFont, weight: style.titleWeight, letterSpacing: style.titleLetterSpacing };
}

/**
 * Inline styles by element id. The engine strokes HTML text over its fill, which would eat the
 * letters, so the outline is a stroked copy of the title that lies beneath it.
 */
export function titleStyles(platform, style, locale, lineCount) {
  const pad = inkPad(style);
  const lettering = css({
    ...fontProperties(titleFont(style), locale),
    ...emojiProperties(titleFont(style), locale, style.titleLineHeight),
    "font-size": px(style.titleSize),
    "line-height": style.titleLineHeight,
    "text-align": style.titleAlign,
    "-webkit-line-clamp": reservedLines(lineCount),
    color: style.titleColor,
    padding: px(pad),
  });
  const stroke = `-webkit-text-stroke:${px(style.titleStroke)} ${style.titleStrokeColor}`;
  const outline = `${lettering};${stroke}`;
  return {
    textLayer: css({ ...boxProperties(bandBox(platform, style)), padding: `0 ${px(GUTTER - pad)}` }),
    titleBox: css({ "min-height": px(reservedHeight(style, lineCount)) }),
    titleOutline: style.titleStroke > 0 ? outline : "display:none",
    // The lines past the clamp are hidden once the page is laid out (lines.js).
    title: lettering,
  };
}

export function titleHtml(lines, accent) {
  return lines.map((line) => accentHtml(line, accent)).join("<br>");
}
