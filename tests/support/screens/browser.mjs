// Draws pages as the engine's own browser shows them once their animations have ended, to set our pictures beside.
//
//   node browser.mjs BROWSER JOBS
//
// JOBS is a JSON file: [{"url", "width", "height": the viewport in CSS pixels, "scale", "output": PNG file}]. Each page
// is shot once it has loaded and no finite animation runs, and no sooner than a second after its load, so that what its
// timers start has started; endless animations are held at their start, as the screenshot's own option does. Exits 1
// with the reason on standard error when the browser does not start.

import { readFile } from "node:fs/promises";

let browser;
try {
  const { chromium } = await import("playwright-core");
  browser = await chromium.launch({ executablePath: process.argv[2] });
} catch (error) {
  process.stderr.write(error.message.split("\n")[0] + "\n");
  process.exit(1);
}

const animating = () => {
  const documents = [document];
  for (let i = 0; i < documents.length; ++i) {
    for (const frame of documents[i].querySelectorAll("iframe")) {
      if (frame.contentDocument) documents.push(frame.contentDocument);
    }
  }
  return documents.some((doc) =>
    doc.getAnimations().some((a) => a.playState === "running" && Number.isFinite(a.effect?.getComputedTiming().endTime)),
  );
};

for (const job of JSON.parse(await readFile(process.argv[3], "utf8"))) {
  const page = await browser.newPage({ viewport: { width: job.width, height: job.height }, deviceScaleFactor: job.scale });
  await page.goto(job.url, { waitUntil: "load" });
  const loaded = Date.now();
  while (Date.now() - loaded < 1000 || (await page.evaluate(animating))) await page.waitForTimeout(50);
  await page.screenshot({ path: job.output, animations: "disabled" });
  await page.close();
}
await browser.close();
