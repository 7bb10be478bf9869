// Hands a function body to the page's frame, whose agent runs it and logs its outcome.
(() => {
  const frame = document.querySelector("iframe")?.contentWindow;
  if (!frame) return false;
  frame.postMessage({ key: {{key}}, token: {{token}}, body: {{body}} }, "*");
  return true;
})();
