// Small helpers that leave the document alone when nothing has changed: a drag applies many
// states a second, and most of each is as before.

const shownHtml = new WeakMap();

export function element(id) {
  return document.getElementById(id);
}

/** Replaces an element's content unless it already shows this HTML. */
export function showHtml(id, html) {
  const target = element(id);
  if (shownHtml.get(target) === html) return;
  shownHtml.set(target, html);
  target.innerHTML = html;
}

/** As `showHtml`, but children that stay as they are keep their place, so that the engine does not paint them again. */
export function showChangedChildren(id, html) {
  const target = element(id);
  const wanted = document.createElement("template");
  wanted.innerHTML = html;
  const shown = [...target.children];
  const count = wanted.content.children.length;
  [...wanted.content.children].forEach((child, index) => {
    const old = shown[index];
    if (old && shownHtml.get(old) === child.outerHTML) return;
    shownHtml.set(child, child.outerHTML);
    if (old) old.replaceWith(child);
    else target.append(child);
  });
  while (target.children.length > count) target.lastElementChild.remove();
}

/** A query string in which a blank is %20: the backend keeps "+" as it is. */
export function query(parameters) {
  return Object.entries(parameters)
    .map(([name, value]) => `${name}=${encodeURIComponent(value)}`)
    .join("&");
}

/**
 * The address of a stored picture as pages draw it: a wide-gamut one as its sRGB copy, which the engine draws several
 * times faster. Every other reader of the same address gets the file as it came.
 */
export function drawnPicture(address) {
  return `${address}${address.includes("?") ? "&" : "?"}drawn=1`;
}

/** What names the previewed page to the backend. */
export function pageQuery({ set, page, os, theme, locale }) {
  return query({ set, page, os, theme, locale });
}
