// Small helpers that leave the document alone when nothing has changed: a drag applies many
// states a second, and most of each is as before.

const shownHtml = new WeakMap();

export function element(id) {
  return document.getElementById(id);
}

/** Replaces an element's content unless it already shows this HTML; tells whether it did. */
export function showHtml(id, html) {
  const target = element(id);
  if (shownHtml.get(target) === html) return false;
  shownHtml.set(target, html);
  target.innerHTML = html;
  return true;
}

/** A query string in which a blank is %20: the backend keeps "+" as it is. */
export function query(parameters) {
  return Object.entries(parameters)
    .map(([name, value]) => `${name}=${encodeURIComponent(value)}`)
    .join("&");
}

/** What names the previewed page to the backend. */
export function pageQuery({ set, page, os, theme, locale }) {
  return query({ set, page, os, theme, locale });
}
