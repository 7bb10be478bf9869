// The phone's screen: a document of its own, reloaded only when its address changes.

import { HERO_SELECTOR } from "../layout/phone.js";
import { dropHero, liftHero } from "./decor.js";
import { element, pageQuery, query } from "./dom.js";

let lastScreenQuery = null;

/**
 * The backend captures a screen's hero only while it composes the page. Asking for the thumbnail
 * has it do so now; otherwise the export could show a lifted hero that the preview never did.
 */
function captureHero(screenQuery, version) {
  const thumbnail = new Image();
  thumbnail.onload = () => {
    if (screenQuery === lastScreenQuery) liftHero(version);
  };
  thumbnail.src = `/composite?${screenQuery}&thumb=1`;
}

export function drawScreen(state) {
  const screenQuery = `${pageQuery(state)}&${query({ v: state.previewVersion })}`;
  if (screenQuery === lastScreenQuery) return;
  lastScreenQuery = screenQuery;
  dropHero();

  const frame = element("screen").firstElementChild;
  frame.onload = () => {
    if (frame.contentDocument?.querySelector(HERO_SELECTOR)) captureHero(screenQuery, Number(state.previewVersion));
  };
  frame.src = `/preview?${screenQuery}`;
}
