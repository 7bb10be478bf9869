// Pictures and fonts as data URIs: a rendered page can fetch nothing, so it carries all it shows.
//
// Base64 comes from the backend, never from a stored document, and may be megabytes long. It is
// only ever concatenated: scanning it would cost this engine more than the whole render.

import { escHtml } from "../layout/values.js";

const MIME_TYPES = { ttf: "font/ttf", woff2: "font/woff2", svg: "image/svg+xml", png: "image/png" };
const assetUris = new Map();

export function dataUri({ mime, base64 }) {
  return `data:${escHtml(mime)};base64,${base64}`;
}

/** A file of the assets folder, such as "fonts/Estedad-Black.ttf". */
export function assetUri(path) {
  if (!assetUris.has(path)) {
    const base64 = __drovikHost.read(`/core/assets/${path}`, "base64");
    if (typeof base64 !== "string") throw new Error(`Missing asset: ${path}`);
    assetUris.set(path, dataUri({ mime: MIME_TYPES[path.split(".").pop()], base64 }));
  }
  return assetUris.get(path);
}
