// Brings an area of the page to the view's corner, and paints the marker beneath it. Lengths come in pixels.

const shot = {{shot}};
const css = (pixels) => `${pixels / shot.scale}px`;

// A picture drawn while the view still changes its size may have holes, and must not carry the marker.
const hasLength = (length, pixels) => Math.abs(length - pixels / shot.scale) <= 1;
while (!hasLength(host.innerWidth, shot.viewWidth) || !hasLength(host.innerHeight, shot.viewHeight)) {
  await new Promise((resume) => host.setTimeout(resume, 1));
}

const restyle = (selector, style) => Object.assign(host.document.querySelector(selector).style, style);
restyle("#aperture", { width: css(shot.width), height: css(shot.height) });
restyle("iframe", { left: css(-shot.left), top: css(-shot.top) });
restyle("#marker", { width: css(shot.markerSide), height: css(shot.markerSide), background: shot.marker });
