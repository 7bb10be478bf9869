// Prepares a device page so that its phone and its hero can be cut out over transparency.

document.documentElement.style.background = "transparent";
document.body.style.background = "transparent";

window.__cutout = {
  setVisibility(selector, visibility) {
    for (const el of document.querySelectorAll(selector)) el.style.visibility = visibility;
  },

  clearBehind(selector) {
    for (let el = document.querySelector(selector)?.parentElement; el; el = el.parentElement) {
      el.style.background = "transparent";
    }
  },

  isPlate: (selector) => document.querySelector(selector)?.hasAttribute("data-kesmo-plate") ?? false,
};
