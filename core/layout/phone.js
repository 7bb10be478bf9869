// Where the phone stands on the canvas, and how it is tilted, ringed and shadowed.

import { boxProperties, css, px } from "./values.js";

/** Finds the element of a screen that the playful decoration lifts off the phone. */
export const HERO_SELECTOR = '[data-kesmo="hero"]';

const CAST_SHADOWS = [
  { offset: 0.03, blur: 0.058, alpha: 0.38 },
  { offset: 0.008, blur: 0.018, alpha: 0.22 },
];

/** The phone's box before any tilt. It runs off the edge of the canvas opposite the title. */
export function phoneBox({ canvas, phone, textSpace }, style) {
  const scale = Math.max(0, style.phoneScale);
  const width = Math.round(phone.width * scale);
  const height = Math.round(phone.height * scale);
  const top = style.textPos === "bottom" ? canvas.height - textSpace - height : textSpace;
  return {
    left: phone.left + Math.round((phone.width - width) / 2) + style.phoneOffsetX,
    top: top + style.phoneOffsetY,
    width,
    height,
  };
}

/** The CSS transform of the tilt, or null for an upright phone. */
export function phoneTiltTransform({ phoneRotateX, phoneRotateY, phoneRotateZ, phonePerspective }) {
  const steps = [];
  // A turn within the page's plane looks the same without perspective, and spares the renderer
  // a flattening pass.
  if (phoneRotateX || phoneRotateY) steps.push(`perspective(${px(Math.max(1, phonePerspective))})`);
  if (phoneRotateX) steps.push(`rotateX(${phoneRotateX}deg)`);
  if (phoneRotateY) steps.push(`rotateY(${phoneRotateY}deg)`);
  if (phoneRotateZ) steps.push(`rotateZ(${phoneRotateZ}deg)`);
  return steps.length > 0 ? steps.join(" ") : null;
}

/** Places an element exactly over the phone, tilt included. */
export function phonePlacement(platform, style) {
  return css({ ...boxProperties(phoneBox(platform, style)), transform: phoneTiltTransform(style) });
}

function ringAndShadows({ canvas, ring }, style) {
  const shadows = [`0 0 0 ${px(ring * style.phoneScale)} rgba(255,255,255,${style.strokeOpacity})`];
  if (style.decor !== "none") {
    const length = (share) => px(Math.round(canvas.height * share));
    for (const { offset, blur, alpha } of CAST_SHADOWS) {
      shadows.push(`0 ${length(offset)} ${length(blur)} rgba(0,0,0,${alpha})`);
    }
  }
  return shadows.join(",");
}

/** Inline styles by element id. The screen lays out at the device's own size and is scaled into the phone. */
export function phoneStyles(platform, style) {
  const { device } = platform;
  const { width, height } = phoneBox(platform, style);
  const radius = px(Math.round((device.radius * width) / device.width));
  return {
    phone: phonePlacement(platform, style),
    phoneClip: css({ "border-radius": radius }),
    screen: css({
      width: px(device.width),
      height: px(device.height),
      transform: `scale(${width / device.width},${height / device.height})`,
    }),
    ring: css({ "border-radius": radius, "box-shadow": ringAndShadows(platform, style) }),
  };
}
