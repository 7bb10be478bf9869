// The decorations, which the backend builds: asked for once the state has settled, and drawn only
// if they answer the newest request.

import { pageQuery, showHtml } from "./dom.js";
import { askForDecor } from "./host.js";

const SETTLE_MS = 180;

let latest = null;
let decorTimer = 0;
let decorSeq = 0;

function ask(delay) {
  clearTimeout(decorTimer);
  decorSeq += 1;
  decorTimer = setTimeout(askForDecor, delay, latest.query, latest.body, decorSeq);
}

export function requestDecor(state, titleLines) {
  const query = pageQuery(state);
  const body = JSON.stringify({ style: state.style, hasTitle: titleLines > 0, titleLines });
  if (latest?.query === query && latest.body === body) return;
  latest = { query, body };
  ask(SETTLE_MS);
}

/** Asks again for an unchanged state, because the backend has more to show by now. */
export function refreshDecor() {
  if (latest) ask(SETTLE_MS);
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
  showHtml("decorFront", reply.front || "");
}
