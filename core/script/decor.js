// The "playful" decoration: a glow, a few props around the phone, and the screen's hero lifted
// off it. It uses no CSS filter, since each one costs the renderer a flattening pass.

import { phoneBox, phonePlacement } from "../layout/phone.js";
import { platformOf } from "../layout/platforms.js";
import { drawableStyle } from "../layout/style.js";
import { titleArea } from "../layout/title.js";
import { boxProperties, css, escHtml, isObject, safeNumber } from "../layout/values.js";
import { assetUri } from "./assets.js";
import { propsHtml } from "./props.js";

// The lifted hero has to cover the one that stays on the screen beneath it, turn included.
const HERO_GROWTH = 1.2;
const HERO_TURN = -2;
const HERO_RADIUS = 26;
const HERO_SHADOW = "0 22px 44px rgba(6,10,36,0.32),0 4px 12px rgba(6,10,36,0.2)";

function discHtml(centre, radius, paint) {
  const box = { left: centre.x - radius, top: centre.y - radius, width: 2 * radius, height: 2 * radius };
  return `<div style="${css({ ...boxProperties(box), ...paint })}"></div>`;
}

/** Light that spreads from behind the end of the phone that faces the title. */
function glowHtml(phone, style) {
  const depth = phone.width * 0.62;
  const centre = {
    x: phone.left + phone.width / 2,
    y: style.textPos === "bottom" ? phone.top + phone.height - depth : phone.top + depth,
  };
  // A picture of a radial gradient: the engine works such a gradient out for every pixel, which took a third of the
  // time that a page's drawing took. The picture is clear at its rim, so it needs no round edge of its own.
  const glow = `url(${assetUri("decor/glow.png")}) 0 0/100% 100%`;
  return (
    discHtml(centre, phone.width * 1.02, { background: glow, opacity: 0.22 }) +
    discHtml(centre, phone.width * 0.76, { background: "#fff", "border-radius": "50%", opacity: 0.07 })
  );
}

function heroHtml(platform, style, { rect, url }) {
  if (!isObject(rect) || !(rect.width > 0 && rect.height > 0)) return "";
  // In shares of the phone, so that the preview can carry the hero along while the phone is dragged.
  const { width, height } = platform.device;
  const share = (length, whole) => `${((100 * safeNumber(length, 0)) / whole).toFixed(3)}%`;
  const look = css({
    position: "absolute",
    left: share(rect.x, width),
    top: share(rect.y, height),
    width: share(rect.width, width),
    height: share(rect.height, height),
    transform: `rotate(${HERO_TURN}deg) scale(${HERO_GROWTH})`,
    "border-radius": `${share(HERO_RADIUS, rect.width)}/${share(HERO_RADIUS, rect.height)}`,
    "box-shadow": HERO_SHADOW,
    // A hero with the plate mark brings no surface of its own.
    background: rect.plate ? "#fff" : null,
  });
  return `<div data-hero style="${phonePlacement(platform, style)}"><img alt="" style="${look}" src="${url}"></div>`;
}

/** The fragments `behind` and in `front` of the phone. `hero` is null, or a `rect` and the `url` of its picture. */
export function decoration(platform, style, lineCount, hero) {
  if (style.decor !== "playful") return { behind: "", front: "" };
  const phone = phoneBox(platform, style);
  const title = lineCount > 0 ? titleArea(platform, style, lineCount) : null;
  return {
    behind: glowHtml(phone, style) + propsHtml(platform.canvas, phone, title, style),
    front: hero ? heroHtml(platform, style, hero) : "",
  };
}

/** The same decoration for the live preview, which fetches the hero by its address. */
export function decor({ os, style, hero, hasTitle, titleLines }) {
  const lineCount = hasTitle === false ? 0 : safeNumber(titleLines, 2);
  const liftedHero = isObject(hero) ? { rect: hero.rect, url: escHtml(hero.uri) } : null;
  return decoration(platformOf(os), drawableStyle(style), lineCount, liftedHero);
}
