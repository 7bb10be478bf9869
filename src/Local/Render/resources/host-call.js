// Runs a function body against the host document, around the page's frame, and logs its outcome.
(() => {
  const report = (outcome) => console.log({{token}} + JSON.stringify(outcome));
  const work = async (host) => {
    {{body}}
  };
  work(window).then(
    (value) => report({ value }),
    (error) => report({ error: String(error) }),
  );
  return true;
})();
