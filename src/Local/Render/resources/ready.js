// Ends once the page is laid out at its scale, with its fonts and pictures loaded, and those pictures decoded whose
// pixels could depend on what the engine drew first.

while (Math.abs(window.devicePixelRatio - {{scale}}) > 0.01) {
  await new Promise((resume) => setTimeout(resume, 1));
}

// Screens ask for the phone's system font, which the engine would take for a serif. No @font-face
// rule can stand in for a generic family, so the names are replaced where they are used.
const SYSTEM_FONT = /(?<=^|, )"?(-apple-system|system-ui|BlinkMacSystemFont)"?(?=,|$)/g;
const families = [...document.querySelectorAll("*")].map((el) => [el, getComputedStyle(el).fontFamily]);
for (const [el, family] of families) {
  const replaced = family.replace(SYSTEM_FONT, "Inter");
  if (replaced !== family) el.style?.setProperty("font-family", replaced, "important");
}

// Fonts begin to load only when a layout needs them.
document.documentElement.getBoundingClientRect();
await document.fonts.ready;

// A JPEG that is drawn small is decoded at a fraction of its size, unless the whole of it is decoded already, so its
// pixels would depend on what was drawn before, in this band or that. Such pictures are decoded whole first. A PNG is
// always decoded whole, and best on the threads that draw the rest of the page, while they draw it.
const isPng = (image) => /^data:[^,]*;base64,iVBORw0KGgo/.test(image.currentSrc || image.src);
const loaded = (image) =>
  image.complete ? null : new Promise((resume) => Object.assign(image, { onload: resume, onerror: resume }));
await Promise.all(
  [...document.images].map((image) => {
    image.loading = "eager";
    image.decoding = "sync";
    return isPng(image) ? loaded(image) : image.decode().catch(() => {});
  }),
);

// What a page has left to do once it is laid out with its fonts, such as hiding the lines past a title's clamp. Its
// scripts live in another world than this one, and share only the document; a listener runs before this returns.
document.dispatchEvent(new Event("drovik-settle"));
