// Tells the slot as soon as the host changes, or the frame shows another document than the page: the host would
// never show the marker that a capture waits for, or would show a picture that is not the page's. Our own scripts,
// which arrange the host, take back the records of what they changed. It also takes the channel that the page's agent
// hands over with the page's key, once.
(() => {
  const frame = document.querySelector("iframe");
  let told = false;
  const tell = () => {
    if (told) return;
    told = true;
    watch.disconnect();
    console.log({{token}});
  };
  const watch = new MutationObserver(tell);
  watch.observe(document, { childList: true, subtree: true, attributes: true, characterData: true });
  window.__hostWatch = watch;
  // The frame loads the page once; any later document is another.
  let loads = 0;
  frame.addEventListener("load", () => {
    if (++loads > 1) tell();
  });

  window.__agent = new Promise((resume) => {
    const take = (event) => {
      if (event.source !== frame.contentWindow || event.data?.key !== {{key}} || !event.ports[0]) return;
      removeEventListener("message", take, true);
      resume(event.ports[0]);
    };
    addEventListener("message", take, true);
  });
})();
