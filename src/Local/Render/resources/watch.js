// Tells the slot as soon as the page changes its host, or leaves its frame: the host would never show the marker
// that a capture waits for, or would show a picture that is not the page's. Our own scripts, which arrange the
// host, take back the records of what they changed.
(() => {
  const frame = document.querySelector("iframe");
  let told = false;
  const tell = () => {
    if (told) return;
    told = true;
    watch.disconnect();
    console.log("{{token}}");
  };
  const watch = new MutationObserver(tell);
  watch.observe(document, { childList: true, subtree: true, attributes: true, characterData: true });
  window.__hostWatch = watch;
  frame.addEventListener("load", () => {
    if (frame.contentDocument?.URL !== window.__page) tell();
  });
})();
