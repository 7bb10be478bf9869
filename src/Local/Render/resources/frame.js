// Shows the page in the host's frame, at the size of its viewport, and ends once it has loaded.

const frame = host.document.querySelector("iframe");
Object.assign(frame.style, { width: "{{width}}px", height: "{{height}}px" });
host.__page = {{page}};
await new Promise((resume) => {
  frame.addEventListener("load", resume, { once: true });
  frame.src = host.__page;
  host.__hostWatch.takeRecords();
});
