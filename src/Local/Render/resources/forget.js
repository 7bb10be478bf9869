// Shows the document that removes what the page stored at its origin in the frame, in place of the page, and ends
// with the bytes that the engine still keeps there, or null if that document failed or took more than {{most}} ms.

const frame = host.document.querySelector("iframe");
return await new Promise((resume) => {
  const timer = setTimeout(() => resume(null), {{most}});
  const heard = (event) => {
    if (event.source !== frame.contentWindow || event.data?.token !== {{token}}) return;
    host.removeEventListener("message", heard, true);
    clearTimeout(timer);
    resume(event.data.kept);
  };
  host.addEventListener("message", heard, true);
  frame.src = {{address}};
});
