// Hands a function body to the agent in the page's frame, which runs it and logs its outcome.
(() => {
  if (!window.__agent) return false;
  window.__agent.then((port) => port.postMessage({ token: {{token}}, body: {{body}} }));
  return true;
})();
