// The do-it-yourself way to draw a page, which drovik-bench measures Drovik against: a warm browser under Playwright
// sets a plain page with the screenshot inline, and takes a picture of it.
//
//   node peer.mjs BROWSER
//
// Each line on standard input is a job, {"screenshot": PNG file, "title": text, "output": PNG file, "stickers": [{"file":
// PNG file, "x", "y", "width": its centre and width in CSS pixels, "rotate": degrees, "opacity"}], optional}; each line on
// standard output answers one, {"ms": time from reading the screenshot to the written picture}. The first line out,
// {"ready": true}, says that the browser is up; {"error": message} in its place says why it is not.

import { readFile } from "node:fs/promises";
import { createInterface } from "node:readline";

const answer = (value) => process.stdout.write(JSON.stringify(value) + "\n");

let browser;
let page;
try {
  // Imported here, so that a missing Playwright is answered as a browser that did not start is.
  const { chromium } = await import("playwright-core");
  browser = await chromium.launch({ executablePath: process.argv[2] });
  page = await browser.newPage({ viewport: { width: 621, height: 1344 }, deviceScaleFactor: 2 });
} catch (error) {
  answer({ error: error.message.split("\n")[0] });
  process.exit(1);
}

const escaped = (text) => text.replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);

/** A sticker's look as CSS draws it: a white cut-out edge of four hard shadows, and a soft shadow beneath. */
function stickerFilter(width) {
  const edge = Math.max(1.5, width * 0.035);
  const outline = [[edge, 0], [-edge, 0], [0, edge], [0, -edge]].map(([x, y]) => `drop-shadow(${x}px ${y}px 0 #fff)`);
  return `${outline.join(" ")} drop-shadow(0 ${width * 0.02}px ${width * 0.035}px rgba(0,0,0,0.28))`;
}

const stickerHtml = ({ picture, x, y, width, rotate, opacity }) =>
  `<img src="data:image/png;base64,${picture.toString("base64")}"
       style="position: absolute; left: ${x}px; top: ${y}px; width: ${width}px; opacity: ${opacity};
              transform: translate(-50%, -50%) rotate(${rotate}deg); filter: ${stickerFilter(width)}">`;

const html = (title, screenshot, stickers) => `<!doctype html>
<html>
<body style="margin: 0; width: 621px; height: 1344px; overflow: hidden;
             background: linear-gradient(160deg, #5b6cff, #b45bff); font-family: Inter, sans-serif">
  <h1 style="margin: 0; padding: 90px 48px 0; color: white; font-size: 46px; line-height: 1.15; text-align: center">
    ${escaped(title)}</h1>
  <img src="data:image/png;base64,${screenshot.toString("base64")}"
       style="position: absolute; left: 90px; top: 300px; width: 441px; border-radius: 56px;
              box-shadow: 0 30px 60px rgba(0, 0, 0, 0.35)">
  ${stickers.map(stickerHtml).join("")}
</body>
</html>`;

answer({ ready: true });
for await (const line of createInterface({ input: process.stdin })) {
  const job = JSON.parse(line);
  const start = performance.now();
  const stickers = await Promise.all(
    (job.stickers ?? []).map(async (sticker) => ({ ...sticker, picture: await readFile(sticker.file) })),
  );
  await page.setContent(html(job.title, await readFile(job.screenshot), stickers));
  await page.screenshot({ path: job.output });
  answer({ ms: performance.now() - start });
}
await browser.close();
