// Runs in the world of our own scripts, in every frame, as each document begins. In the frame that shows the page it
// takes our calls over a channel of its own, which it hands to the host with the page's key before any script of the
// page runs: no script of the page sees what comes over it, and nothing that the page does to its document closes it.
// It also tells the slot at once when the page leaves for another document.
(() => {
  if (window === top || parent !== top || document.URL !== {{page}}) return;
  const AsyncFunction = (async () => {}).constructor;
  const report = (token, outcome) => console.log(token + JSON.stringify(outcome));

  const channel = new MessageChannel();
  channel.port1.onmessage = ({ data: call }) =>
    Promise.resolve()
      .then(() => new AsyncFunction("window", "document", call.body)(window, document))
      .then(
        (value) => report(call.token, { value }),
        (error) => report(call.token, { error: String(error) }),
      );
  parent.postMessage({ key: {{key}} }, "*", [channel.port2]);

  // Moving within its own document is drawing too: only leaving it for another is not. The engine asks a document
  // whether it may be left before anything else, even before it refuses to go where it was sent. The page's own
  // handlers of its leaving never run: the page is only drawn, and one that spun there would keep its process busy
  // after the next page had come. `document.open()` removes every listener of the window, these too, which then come
  // back at once.
  const left = (event) => {
    if (event.type === "visibilitychange" && document.visibilityState !== "hidden") return;
    event.stopImmediatePropagation();
    console.log({{watch}});
  };
  const watchLeaving = () => {
    for (const type of ["beforeunload", "pagehide", "unload", "visibilitychange"]) addEventListener(type, left, true);
  };
  watchLeaving();
  new MutationObserver(watchLeaving).observe(document, { childList: true });
})();
