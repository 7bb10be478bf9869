// The decorations, which the backend builds: asked for once the state has settled, and drawn only
// if they answer the newest request.

import { element, pageQuery, showHtml } from "./dom.js";
import { askForDecor } from "./host.js";

const SETTLE_MS = 180;

let latest = null;
let decorTimer = 0;
let decorSeq = 0;
let heroVersion = null;

function ask() {
  clearTimeout(decorTimer);
  decorSeq += 1;
  decorTimer = setTimeout(askForDecor, SETTLE_MS, latest.query, latest.body, decorSeq);
}

export function requestDecor(state, titleLines) {
  const query = pageQuery(state);
  const body = JSON.stringify({ style: state.style, hasTitle: titleLines > 0, titleLines });
  if (latest?.query === query && latest.body === body) return;
  latest = { query, body };
  ask();
}

/** The lifted hero is a picture of the screen, so it goes when the screen does. */
export function dropHero() {
  heroVersion = null;
  element("decorFront").classList.remove("with-hero");
}

/** Asks again, now that the backend holds the hero of this version of the screen. */
export function liftHero(version) {
  heroVersion = version;
  ask();
}

function parse(text) {
  try {
    return JSON.parse(text);
  } catch {
    return null;
  }
}

/** A failed or unreadable reply leaves what is drawn. */
export function showDecor(requestId, ok, replyText) {
  const reply = ok && Number(requestId) === decorSeq ? parse(replyText) : null;
  if (!reply) return;
  showHtml("decorBehind", reply.behind || "");
  // The hero's address outlives an edit of the screen, and the engine would reuse the old picture.
  showHtml("decorFront", (reply.front || "").replace("/api/hero?", `/api/hero?v=${heroVersion}&amp;`));
  element("decorFront").classList.toggle("with-hero", heroVersion !== null);
}
