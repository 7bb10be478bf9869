// Shows the page in the host's frame, at the size of its viewport, with the unseen aperture open on what is to be in
// view as it settles, and ends once it has loaded.

const frame = host.document.querySelector("iframe");
Object.assign(frame.style, { width: "{{width}}px", height: "{{height}}px" });
Object.assign(host.document.querySelector("#aperture").style, { width: "{{viewWidth}}px", height: "{{viewHeight}}px" });
await new Promise((resume) => {
  frame.addEventListener("load", resume, { once: true });
  frame.src = {{page}};
  host.__hostWatch.takeRecords();
});
