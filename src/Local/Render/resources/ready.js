// Ends once the page is laid out at its scale, with its frames, fonts and pictures loaded, those pictures decoded
// whose pixels could depend on what the engine drew first, and its animations settled.

while (Math.abs(window.devicePixelRatio - {{scale}}) > 0.01) {
  await new Promise((resume) => setTimeout(resume, 1));
}

const nextFrame = () =>
  new Promise((resume) => {
    // A frame that the engine does not draw runs no animation frame: a timer ends the wait then.
    const timer = setTimeout(resume, 50);
    requestAnimationFrame(() => {
      clearTimeout(timer);
      resume();
    });
  });
const waitAtMost = (promise, ms) => Promise.race([promise, new Promise((resume) => setTimeout(resume, ms))]);
const started = performance.now();
const most = {{most}};
const timeLeft = () => Math.max(0, most - (performance.now() - started));

// The documents of the page's own origin: its own and those of its frames, which the page draws too.
const documents = () => {
  const found = [];
  const visit = (doc) => {
    found.push(doc);
    for (const frame of doc.querySelectorAll("iframe, frame")) {
      try {
        if (frame.contentDocument) visit(frame.contentDocument);
      } catch {}
    }
  };
  visit(document);
  return found;
};

// The whole page is in view, as far as its viewport reaches: a frame that loads once it is in view begins as it would
// in a browser. One in view that still shows the document that it began with, or loads another, is waited for.
const isLoading = (frame) => {
  const doc = frame.contentDocument;
  if (!doc) return false;
  const wanted = frame.hasAttribute("srcdoc") ? "about:srcdoc" : frame.src || "about:blank";
  return doc.readyState !== "complete" || (doc.URL !== wanted && wanted !== "about:blank");
};
const inView = (elements) =>
  new Promise((resume) => {
    const observer = new IntersectionObserver((entries) => {
      observer.disconnect();
      resume(entries.filter((entry) => entry.isIntersecting).map((entry) => entry.target));
    });
    elements.forEach((element) => observer.observe(element));
  });
for (let depth = 0; depth < 2; ++depth) {
  const frames = documents().flatMap((doc) => [...doc.querySelectorAll("iframe, frame")]);
  if (frames.length === 0) break;
  const shown = (await waitAtMost(inView(frames), timeLeft())) ?? [];
  const loading = shown
    .filter(isLoading)
    .map((frame) => new Promise((resume) => frame.addEventListener("load", resume, { once: true })));
  if (loading.length === 0) break;
  await waitAtMost(Promise.all(loading), timeLeft());
}

// Screens ask for the phone's system font, which the engine would take for a serif. No @font-face
// rule can stand in for a generic family, so the names are replaced where they are used.
const SYSTEM_FONT = /(?<=^|, )"?(-apple-system|system-ui|BlinkMacSystemFont)"?(?=,|$)/g;
// A JPEG that is drawn small is decoded at a fraction of its size, unless the whole of it is decoded already, so its
// pixels would depend on what was drawn before, in this band or that. Such pictures are decoded whole first. A PNG is
// always decoded whole, and best on the threads that draw the rest of the page, while they draw it.
const isPng = (image) => /^data:[^,]*;base64,iVBORw0KGgo|\/lifted\/[0-9a-f]{64}\.png$/.test(image.currentSrc || image.src);
const loaded = (image) =>
  image.complete ? null : new Promise((resume) => Object.assign(image, { onload: resume, onerror: resume }));
await Promise.all(
  documents().map(async (doc) => {
    const view = doc.defaultView;
    const families = [...doc.querySelectorAll("*")].map((el) => [el, view.getComputedStyle(el).fontFamily]);
    for (const [el, family] of families) {
      const replaced = family.replace(SYSTEM_FONT, "Inter");
      if (replaced !== family) el.style?.setProperty("font-family", replaced, "important");
    }
    // Fonts begin to load only when a layout needs them.
    doc.documentElement?.getBoundingClientRect();
    await doc.fonts.ready;
    await Promise.all(
      [...doc.images].map((image) => {
        image.loading = "eager";
        image.decoding = "sync";
        return isPng(image) ? loaded(image) : image.decode().catch(() => {});
      }),
    );
  }),
);

// Animations are drawn as they end, as browser test tools draw them with animations turned off: a finite one is
// finished, an endless one cancelled, which shows the page as it is without it. One that starts later, from a timer or
// an animation frame, is settled as it starts, until none has started for `quiet` milliseconds, or `most` have passed.
const settled = new WeakSet();
const roots = () =>
  documents().flatMap((doc) => [
    doc,
    ...[...doc.querySelectorAll("*")].map((el) => el.shadowRoot).filter((root) => root),
  ]);
const settle = (root) => {
  let found = false;
  for (const animation of root.getAnimations()) {
    if (settled.has(animation) || !animation.effect || animation.playbackRate === 0) continue;
    settled.add(animation);
    found = true;
    try {
      if (Number.isFinite(animation.effect.getComputedTiming().endTime)) {
        animation.finish();
        // An animation that holds its end keeps the engine drawing that element as it animates, a little see-through:
        // its end becomes the element's own style.
        animation.commitStyles();
      }
      animation.cancel();
    } catch {}
  }
  return found;
};
const settleAll = () => roots().map(settle).includes(true);
for (const doc of documents()) {
  for (const type of ["animationstart", "transitionrun"]) doc.addEventListener(type, () => settle(doc), true);
}
// Only a script starts an animation once the page has loaded: a page without one need not be watched.
const hasScripts = () =>
  documents().some(
    (doc) =>
      doc.scripts.length > 0 ||
      [...doc.querySelectorAll("*")].some((el) => [...el.attributes].some((attribute) => attribute.name.startsWith("on"))),
  );
const quiet = {{quiet}} > 0 && hasScripts() ? {{quiet}} : 0;
let lastStart = performance.now();
while (true) {
  if (settleAll()) lastStart = performance.now();
  if (performance.now() - lastStart >= quiet || timeLeft() === 0) break;
  await nextFrame();
}

// What a page has left to do once it is laid out with its fonts, such as hiding the lines past a title's clamp. Its
// scripts live in another world than this one, and share only the document; a listener runs before this returns.
document.dispatchEvent(new Event("drovik-settle"));
