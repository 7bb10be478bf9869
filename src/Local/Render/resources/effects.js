// The page's half of flattening: finds the elements with a filter or a 3D transform, shows one of them
// alone and flat, and puts its finished picture in its place. Boxes are [left, top, width, height] in the view.

const M = {{margin}};

let els = [];
/** What `isolate` changed: [element, property, earlier inline value]. */
const saved = [];
/** The inline filters of the elements that `hold` set aside until their turn. */
const held = new Map();
/** The pictures that `replace` put in and that may not have loaded yet. */
const loading = [];
/** Settles once the pictures of the element described last are decoded whole, as its capture needs (`decoded`). */
let readying = Promise.resolve();
/** The transform of the element isolated last, which the isolation switched off. */
let isolatedAs = {};

const lengths = (text) => text.split(" ").map(parseFloat);
const listed = (box) => [box.left, box.top, box.right - box.left, box.bottom - box.top];

/**
 * Settles once the pictures among `elements` are decoded whole. The engine draws a scaled picture slightly otherwise
 * when it must decode it as it draws, which it must again once it has let go of an earlier decoding, after a while or
 * for want of memory: the same page would not always come out as the same pixels.
 */
function decoded(elements) {
  const pictures = elements.filter((el) => el instanceof HTMLImageElement);
  return Promise.all(pictures.map((picture) => picture.decode().catch(() => {})));
}

function ancestorsOf(el) {
  return el.parentElement ? [el.parentElement, ...ancestorsOf(el.parentElement)] : [];
}

function override(el, styles) {
  for (const [property, value] of Object.entries(styles)) {
    saved.push([el, property, el.style[property]]);
    el.style[property] = value;
  }
}

function restore() {
  for (const [el, property, value] of saved.splice(0).reverse()) el.style[property] = value;
}

/** The projection that an element gets from its parent, or null. */
function perspectiveOf(el) {
  const style = el.parentElement && getComputedStyle(el.parentElement);
  if (!style || style.perspective === "none") return null;
  const { left, top } = el.parentElement.getBoundingClientRect();
  const [x, y] = lengths(style.perspectiveOrigin);
  const projection = new DOMMatrix();
  projection.m34 = -1 / parseFloat(style.perspective);
  return around(left + x, top + y, projection);
}

function around(x, y, matrix) {
  return new DOMMatrix().translate(x, y).multiply(matrix).translate(-x, -y);
}

function is3D(el, { transform }) {
  return transform !== "none" && (!new DOMMatrix(transform).is2D || perspectiveOf(el) !== null);
}

/** Where the corners of the flat box land; null when one lies behind the viewer, as no picture can show that. */
function cornersOf(el, box, transform, origin) {
  let matrix = new DOMMatrix();
  if (transform !== "none") {
    const [x, y] = lengths(origin);
    matrix = (perspectiveOf(el) ?? matrix).multiply(around(box.left + x, box.top + y, new DOMMatrix(transform)));
  }
  const points = [
    { x: box.left, y: box.top },
    { x: box.right, y: box.top },
    { x: box.right, y: box.bottom },
    { x: box.left, y: box.bottom },
  ].map((corner) => matrix.transformPoint(corner));
  return points.every(({ w }) => w > 0) ? points.map(({ x, y, w }) => [x / w, y / w]) : null;
}

function shadowReaches(boxShadow) {
  if (boxShadow === "none") return [];
  return boxShadow.split(/,(?![^(]*\))/).map((shadow) => {
    const numbers = shadow.replace(/rgba?\([^)]*\)/, "").match(/-?[\d.]+px/g) ?? [];
    const [x = 0, y = 0, blur = 0, spread = 0] = numbers.map(parseFloat);
    return Math.max(Math.abs(x), Math.abs(y)) + blur + Math.max(0, spread);
  });
}

/** Everything that the element and its descendants paint. */
function inkOf(el) {
  const ink = el.getBoundingClientRect().toJSON();
  const add = (box, reach) => {
    ink.left = Math.min(ink.left, box.left - reach);
    ink.top = Math.min(ink.top, box.top - reach);
    ink.right = Math.max(ink.right, box.right + reach);
    ink.bottom = Math.max(ink.bottom, box.bottom + reach);
  };
  for (const node of [el, ...el.querySelectorAll("*")]) {
    const box = node.getBoundingClientRect();
    if (box.width || box.height) add(box, 0);
    for (const reach of shadowReaches(getComputedStyle(node).boxShadow)) add(box, reach);
  }
  return ink;
}

function styleText(el) {
  const style = getComputedStyle(el);
  let text = "";
  for (let k = 0; k < style.length; ++k) text += `${style[k]}:${style.getPropertyValue(style[k])};`;
  return text;
}

/**
 * All that the isolated element's picture depends on but its transform, for a picture made of it before to stand in
 * again; null when that cannot be told. Only a picture that shows its own source is told: not a tree of elements, and not while
 * another element, or a part that the style sheet adds to one, shows too.
 */
async function keyOf(el, isolated) {
  // A large picture of the page lies in a file of its own origin, named by its content.
  const lifted = /^[a-z]+:\/\/[^/]+(\/lifted\/[0-9a-f]{64}\.[a-z0-9.-]+)$/.exec(el.currentSrc);
  const isOwn = lifted && el.currentSrc.startsWith(`${location.protocol}//${location.host}/`);
  const isPicture =
    el instanceof HTMLImageElement && !el.firstElementChild && (el.currentSrc.startsWith("data:") || isOwn);
  if (!isPicture || !crypto.subtle) return null;
  const shows = (node, part) => getComputedStyle(node, part).visibility === "visible";
  for (const other of [document.body, ...document.body.querySelectorAll("*")])
    if (other !== el && [null, "::before", "::after", "::marker"].some((part) => shows(other, part))) return null;
  const source = isOwn
    ? lifted[1]
    : [...new Uint8Array(await crypto.subtle.digest("SHA-256", new TextEncoder().encode(el.currentSrc)))];
  const styles = [el, ...ancestorsOf(el)].map((node) => [styleText(node), listed(node.getBoundingClientRect())]);
  const picture = [source, el.naturalWidth, el.naturalHeight];
  // Not where its corners land: its picture before its transform stands in however it is turned.
  const { box, ink } = isolated;
  return JSON.stringify([picture, devicePixelRatio, { box, ink }, styles]);
}

/** Switches off the effects of an ancestor, which will apply to the picture and must not be in it as well. */
function suspendEffects(el) {
  // Values that do nothing, not "none": the element must go on being its descendants' containing block.
  const { transform, filter } = getComputedStyle(el);
  if (transform !== "none") override(el, { transform: "translate(0)" });
  if (filter !== "none") override(el, { filter: "opacity(1)" });
  override(el, { opacity: "1" });
}

window.__fx = {
  /** Moves the canvas in from the view's corner, so that what hangs over its edges can be captured. */
  open() {
    Object.assign(document.documentElement.style, {
      width: `${window.innerWidth}px`,
      height: `${window.innerHeight}px`,
      overflow: "visible",
      background: "transparent",
    });
    Object.assign(document.body.style, { position: "absolute", left: `${M}px`, top: `${M}px` });
  },

  /**
   * Deepest first, so that an element's picture holds those of its descendants. Of those as deep, the largest first:
   * each picture is made while the next element is captured, so the page waits after its last capture only for the
   * quickest picture. Neither holds the other, so their order changes no pixel.
   */
  scan() {
    const area = (el) => {
      const { width, height } = el.getBoundingClientRect();
      return width * height;
    };
    const found = [...document.body.querySelectorAll("*")]
      .map((el) => ({ el, style: getComputedStyle(el), depth: ancestorsOf(el).length }))
      .filter(({ el, style }) => style.display !== "none" && (style.filter !== "none" || is3D(el, style)))
      .map((entry) => ({ ...entry, area: area(entry.el) }))
      .sort((a, b) => b.depth - a.depth || b.area - a.area);
    els = found.map(({ el }) => el);
    return found.map(({ el, style }) => ({
      filter: style.filter === "none" ? "" : style.filter,
      // The others that it lies within, whose pictures must hold its own.
      within: els.flatMap((other, i) => (other !== el && other.contains(el) ? [i] : [])),
    }));
  },

  /**
   * Sets aside the filters of the elements that will be flattened. Between two of them the page draws a frame, and a
   * filter of a large element costs the engine seconds to draw, for a frame that nobody sees.
   */
  hold(indices) {
    for (const i of indices) {
      held.set(els[i], els[i].style.filter);
      // A value that does nothing, not "none": the element stays its descendants' containing block.
      els[i].style.filter = "opacity(1)";
    }
  },

  /** Shows the element alone, flat and without its filters, as its picture is drawn and put in. */
  isolate(i) {
    const el = els[i];
    const { transform, transformOrigin } = getComputedStyle(el);
    ancestorsOf(el).forEach(suspendEffects);
    override(document.body, { visibility: "hidden", background: "transparent", overflow: "visible" });
    override(document.body.firstElementChild, { overflow: "visible" });
    // Opacity comes after the filters, or a sticker's white edge would shine through it.
    override(el, { transform: "none", filter: "none", opacity: "1", visibility: "visible" });
    isolatedAs = { transform, transformOrigin };
  },

  /** What the isolated element paints and where, for its capture. */
  async describe(i) {
    const el = els[i];
    const { transform, transformOrigin } = isolatedAs;
    const box = el.getBoundingClientRect();
    const corners = cornersOf(el, box, transform, transformOrigin);
    const isolated = { box: listed(box), ink: listed(inkOf(el)), corners };
    // Its capture may follow, for which the engine decodes its pictures meanwhile.
    readying = decoded([el, ...el.querySelectorAll("img")]);
    // A picture made of it before may stand in, which needs no capture.
    const key = await keyOf(el, isolated);
    if (key === null) await window.__fx.ready();
    return { ...isolated, key };
  },

  /** Readies the isolated element for its capture, which follows at once. */
  ready() {
    return readying;
  },

  /** Ends the isolation for now, while the element's picture is made. */
  release() {
    restore();
  },

  /**
   * Ends the isolation, and puts in the picture found at the path `src` of the page's origin. Without a picture the
   * page goes on painting the element itself.
   */
  replace(i, src, x, y, w, h) {
    const el = els[i];
    if (!src) {
      restore();
      if (held.has(el)) el.style.filter = held.get(el);
      return;
    }

    const picture = document.createElement("img");
    picture.style.cssText = `position:absolute;left:0;top:0;width:${w}px;height:${h}px;max-width:none;pointer-events:none`;
    el.before(picture);
    const origin = picture.getBoundingClientRect();
    restore();

    const { zIndex, opacity } = getComputedStyle(el);
    Object.assign(picture.style, { left: `${x - origin.left}px`, top: `${y - origin.top}px`, opacity });
    if (zIndex !== "auto") picture.style.zIndex = zIndex;
    el.style.display = "none";

    // The page goes on meanwhile: only the capture of an element that holds the picture, or of the page, needs it.
    const address = new URL(src, document.URL).href;
    loading.push(new Promise((resume) => Object.assign(picture, { onload: resume, onerror: resume, src: address })));
  },

  /** Settles once every picture put in has loaded, or failed to. */
  loaded() {
    return Promise.all(loading.splice(0));
  },
};
