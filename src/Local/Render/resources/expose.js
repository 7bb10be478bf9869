// Brings an area of the page to the view's corner, scrolls down to its first wanted row, and paints the marker
// beneath the area: the page is drawn with the frame that shows the marker. Lengths come in pixels. A scroll leaves
// every pixel of the page as it is.

const shot = {{shot}};
const css = (pixels) => `${pixels / shot.scale}px`;

// A picture drawn while the view still changes its size may have holes, and must not carry the marker.
const hasLength = (length, pixels) => Math.abs(length - pixels / shot.scale) <= 1;
while (!hasLength(host.innerWidth, shot.viewWidth) || !hasLength(host.innerHeight, shot.viewHeight)) {
  await new Promise((resume) => host.setTimeout(resume, 1));
}

const restyle = (selector, style) => Object.assign(host.document.querySelector(selector).style, style);
// The aperture opens on the whole area, also for a band of its rows: rows that are scrolled past are kept. An aperture
// that cut the rest off, above or below, would change the soft edges of shapes and layers all down the page.
restyle("#aperture", { width: css(shot.width), height: css(shot.height), opacity: "1" });
restyle("iframe", { left: css(-shot.left), top: css(-shot.top) });
// The view ends below the area, by the marker's room: it may scroll as far as that too.
host.document.body.style.minHeight = css(shot.firstRow + shot.viewHeight);
host.scrollTo(0, shot.firstRow / shot.scale);
restyle("#marker", { width: `{{side}}px`, height: `{{side}}px`, background: "{{colour}}" });
host.__hostWatch.takeRecords();
