// Runs a function body against the framed page and logs its outcome. `host` is the window around the frame.
(() => {
  const frame = document.querySelector("iframe");
  const report = (outcome) => console.log("{{token}}" + JSON.stringify(outcome));

  const work = async (window, document, host) => {
    {{body}}
  };

  work(frame?.contentWindow, frame?.contentDocument, window).then(
    (value) => report({ value }),
    (error) => report({ error: String(error) }),
  );
  return true;
})();
