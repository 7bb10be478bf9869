// Shows the page in the host's frame, at the size of its viewport, and ends once it has loaded.

const frame = host.document.querySelector("iframe");
Object.assign(frame.style, { width: "{{width}}px", height: "{{height}}px" });
await new Promise((resume) => {
  frame.addEventListener("load", resume, { once: true });
  frame.src = {{page}};
  host.__hostWatch.takeRecords();
});
