// Everything fixed that the backend needs to know about the script.

import { PATTERNS } from "../layout/backdrop.js";
import { FACES } from "../layout/fonts.js";
import { HERO_SELECTOR } from "../layout/phone.js";
import { PLATFORMS } from "../layout/platforms.js";
import NATIVE_WEIGHTS from "../native-weights.json";
import { SAMPLE_APP, SCREENS } from "../sample/pages.js";
import { LOCALES } from "./locales.js";

function perPlatform(describe) {
  return { ios: describe(PLATFORMS.ios), android: describe(PLATFORMS.android) };
}

export function catalog() {
  const nativeFaces = NATIVE_WEIGHTS.map((weight) => ({ family: "Nunito", weight, file: `Nunito-${weight}.ttf` }));
  return {
    pages: SCREENS.map(({ id, label }) => ({ id, label })),
    pagesAppId: SAMPLE_APP.id,
    pagesAppName: SAMPLE_APP.name,
    locales: LOCALES,
    storeLocales: LOCALES,
    storeLocaleCodes: LOCALES.map(({ code }) => code),
    fontFiles: FACES.concat(nativeFaces),
    patterns: PATTERNS,
    devices: perPlatform(({ device }) => device),
    compositeDims: perPlatform(({ canvas }) => ({ w: canvas.width, h: canvas.height })),
    phoneScale: 3,
    compositeScale: 2,
    thumbWidth: 400,
    heroSelector: HERO_SELECTOR,
    // The hero itself stays in the phone's capture. Its lifted copy covers it, just as it covers
    // the live screen in the preview, and a page without decoration can use the same capture.
    heroHideSelector: "[data-kesmo-with-hero]",
  };
}
