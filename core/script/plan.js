// How a page is to be rendered, and the names of its files in the render cache.
//
// A name is the cache key. It hashes that page's own inputs and the script's version, so an edit
// invalidates one page and a new build never serves an old look.

import { digest, digestText } from "./digest.js";
import { pageStyle, pageText } from "./documents.js";

/** Regenerating finds a set's files by this prefix, so the id is changed only where it has to be. */
function setPrefix(set) {
  const name = String(set).replace(/[\x00-\x1f/\\]/g, "_");
  return /^[ -~]*$/.test(name) ? name.slice(0, 128) : Array.from(name).slice(0, 32).join("");
}

function shortWord(text, length) {
  return String(text).slice(0, length).replace(/[^\w-]/g, "_");
}

function fileStem({ set, page, builtin, os, theme, locale }, inputs) {
  const hash = digestText(JSON.stringify([CORE_VERSION, set, page, builtin, os, theme, locale].concat(inputs)));
  const words = [shortWord(page, 32), shortWord(os, 8), shortWord(theme, 8), shortWord(locale, 12)];
  return `${setPrefix(set)}-${words.join("-")}-${hash}`;
}

function screenFingerprint(screen) {
  return Object.keys(screen).length > 0 ? digest(screen) : "";
}

export function pagePlan(request) {
  const { title, screen } = pageText(request);
  const stem = fileStem(request, [screenFingerprint(screen)]);
  const captures = { hero: `${stem}-hero.png`, heroRect: `${stem}-hero.json`, phone: `${stem}-phone.png` };
  return {
    style: pageStyle(request).style,
    title: title || null,
    // A screen without a hero simply yields none.
    withHero: !request.isUploaded,
    captures,
    heroCaptures: captures,
    kesmo: `${stem}-screen.png`,
  };
}

export function compositeName(request) {
  const { title, screen } = pageText(request);
  const inputs = [
    pageStyle(request).fingerprint,
    title,
    request.isUploaded ? null : screenFingerprint(screen),
    Boolean(request.hasBackground),
    request.backgroundMtimeMs,
    request.overlayMtimeMs,
    request.screenMtimeMs,
    request.calloutAspect,
  ];
  return `composite-${fileStem(request, inputs)}.png`;
}
