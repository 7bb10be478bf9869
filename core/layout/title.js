// The title: its band at one end of the canvas, the box reserved in it, and its lettering.

import { descentOf, fontProperties } from "./fonts.js";
import { accentHtml } from "./text.js";
import { boxProperties, clamp, css, member, px } from "./values.js";

const GUTTER = 40;
const LARGEST_INK_PAD = 36;

// How far below the baseline a language's ink reaches, in em. Some hang dots and vowel signs low;
// the square scripts barely descend, but stand so tall that the next line begins right there.
const USUAL_INK_DEPTH = 0.32;
const INK_DEPTHS = { ar: 0.6, fa: 0.6, hi: 0.52, th: 0.52, ja: 0.24, ko: 0.24, "zh-Hans": 0.24, "zh-Hant": 0.24 };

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

/** Hides the lines past the clamp, and nothing else: accents and outlines may overhang the other sides. */
function clipBelowLastLine(style, locale, stroke) {
  const belowBaseline = descentOf(style.titleFont, locale) + (style.titleLineHeight - 1) / 2;
  const overhang = style.titleSize * ((member(INK_DEPTHS, locale) || USUAL_INK_DEPTH) - belowBaseline) + stroke / 2;
  return `clip-path:inset(-1em -1em ${px(inkPad(style) - overhang)})`;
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
    "font-size": px(style.titleSize),
    "line-height": style.titleLineHeight,
    "text-align": style.titleAlign,
    "-webkit-line-clamp": reservedLines(lineCount),
    color: style.titleColor,
    padding: px(pad),
  });
  const stroke = `-webkit-text-stroke:${px(style.titleStroke)} ${style.titleStrokeColor}`;
  const outline = `${lettering};${stroke};${clipBelowLastLine(style, locale, style.titleStroke)}`;
  return {
    textLayer: css({ ...boxProperties(bandBox(platform, style)), padding: `0 ${px(GUTTER - pad)}` }),
    titleBox: css({ "min-height": px(reservedHeight(style, lineCount)) }),
    titleOutline: style.titleStroke > 0 ? outline : "display:none",
    title: `${lettering};${clipBelowLastLine(style, locale, 0)}`,
  };
}

export function titleHtml(lines, accent) {
  return lines.map((line) => accentHtml(line, accent)).join("<br>");
}
