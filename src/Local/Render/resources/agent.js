// Runs in the world of our own scripts, in every frame, as each document begins. In the frame that shows the page it
// takes the calls that the host posts, with their key, and tells the slot at once when the page leaves for another
// document. Its listener is the first of them all, and no script of the page sees what it takes.
(() => {
  if (window === top || parent !== top || document.URL !== {{page}}) return;
  const AsyncFunction = (async () => {}).constructor;
  const report = (token, outcome) => console.log(token + JSON.stringify(outcome));

  addEventListener(
    "message",
    (event) => {
      const call = event.data;
      if (event.source !== parent || call?.key !== {{key}}) return;
      event.stopImmediatePropagation();
      Promise.resolve()
        .then(() => new AsyncFunction("window", "document", call.body)(window, document))
        .then(
          (value) => report(call.token, { value }),
          (error) => report(call.token, { error: String(error) }),
        );
    },
    true,
  );

  // Moving within its own document is drawing too: only leaving it for another is not. The engine asks a document
  // whether it may be left before anything else, even before it refuses to go where it was sent.
  const left = () => console.log({{watch}});
  addEventListener("beforeunload", left, true);
  addEventListener("pagehide", left, true);
})();
