// Ends once the page has drawn a frame since it came into sight. The engine draws no frame of a page that is out of
// sight, as it is in a shut aperture, and the host would show the marker before the page caught up.
await new Promise((resume) => requestAnimationFrame(resume));
