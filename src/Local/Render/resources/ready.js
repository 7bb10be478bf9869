// Ends once the page is laid out at its scale, with its fonts and pictures loaded. A picture is decoded as it is
// drawn, on the threads that draw the rest, and before the frame that shows it.

while (Math.abs(host.devicePixelRatio - {{scale}}) > 0.01) {
  await new Promise((resume) => host.setTimeout(resume, 1));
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

await Promise.all(
  [...document.images].map((image) => {
    image.loading = "eager";
    image.decoding = "sync";
    return image.complete ? null : new Promise((resume) => Object.assign(image, { onload: resume, onerror: resume }));
  }),
);

// What a page has left to do once it is laid out with its fonts, such as hiding the lines past a title's clamp. Its
// scripts live in another world than this one, and share only the document; a listener runs before this returns.
document.dispatchEvent(new Event("drovik-settle"));
