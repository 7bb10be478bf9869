// The do-it-yourself way to draw a page, which drovik-bench measures Drovik against: a warm browser under Playwright
// sets a plain page with the screenshot inline, and takes a picture of it.
//
//   node peer.mjs BROWSER
//
// Each line on standard input is a job, {"screenshot": PNG file, "title": text, "output": PNG file}; each line on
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

const html = (title, screenshot) => `<!doctype html>
<html>
<body style="margin: 0; width: 621px; height: 1344px; overflow: hidden;
             background: linear-gradient(160deg, #5b6cff, #b45bff); font-family: Inter, sans-serif">
  <h1 style="margin: 0; padding: 90px 48px 0; color: white; font-size: 46px; line-height: 1.15; text-align: center">
    ${escaped(title)}</h1>
  <img src="data:image/png;base64,${screenshot.toString("base64")}"
       style="position: absolute; left: 90px; top: 300px; width: 441px; border-radius: 56px;
              box-shadow: 0 30px 60px rgba(0, 0, 0, 0.35)">
</body>
</html>`;

answer({ ready: true });
for await (const line of createInterface({ input: process.stdin })) {
  const job = JSON.parse(line);
  const start = performance.now();
  await page.setContent(html(job.title, await readFile(job.screenshot)));
  await page.screenshot({ path: job.output });
  answer({ ms: performance.now() - start });
}
await browser.close();
