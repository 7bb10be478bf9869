// Brings an area of the page to the view's corner, scrolls down to its first wanted row, and paints the marker
// beneath. Lengths come in pixels. A scroll leaves the page's pixels as they are, where cutting its layers short
// would shift them near the cut.

const shot = {{shot}};
const css = (pixels) => `${pixels / shot.scale}px`;

// A picture drawn while the view still changes its size may have holes, and must not carry the marker.
const hasLength = (length, pixels) => Math.abs(length - pixels / shot.scale) <= 1;
while (!hasLength(host.innerWidth, shot.viewWidth) || !hasLength(host.innerHeight, shot.viewHeight)) {
  await new Promise((resume) => host.setTimeout(resume, 1));
}

const restyle = (selector, style) => Object.assign(host.document.querySelector(selector).style, style);
// What lies beyond the view would be drawn too, in advance, and slow the rows that are wanted down. The aperture
// shuts that out, a tile's height away from them: the rows next to its edge would change.
const room = 256;
const from = Math.max(0, shot.firstRow - room);
const to = Math.min(shot.height, shot.firstRow + shot.viewHeight + room);
restyle("#aperture", { top: css(from), width: css(shot.width), height: css(to - from) });
restyle("iframe", { left: css(-shot.left), top: css(-shot.top - from) });
// The view ends below the area, by the marker's room: it may scroll as far as that too.
host.document.body.style.minHeight = css(shot.firstRow + shot.viewHeight);
host.scrollTo(0, shot.firstRow / shot.scale);
restyle("#marker", { width: css(shot.markerSide), height: css(shot.markerSide), background: shot.marker });
