// Bundles the core script and the preview page.  Usage: node bundle.mjs <data folder>

import { createHash } from "node:crypto";
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { buildSync } from "esbuild";

const coreFolder = dirname(dirname(fileURLToPath(import.meta.url)));
const dataFolder = process.argv[2];

function bundle(entry, options) {
  const { outputFiles } = buildSync({
    absWorkingDir: coreFolder,
    entryPoints: [entry],
    bundle: true,
    write: false,
    format: "iife",
    preserveSymlinks: true,
    loader: { ".css": "text", ".svg": "text" },
    ...options,
  });
  return outputFiles[0].text;
}

function write(path, text) {
  const file = join(dataFolder, path);
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(file, text);
}

function coreScript(version) {
  // QJSEngine knows no syntax newer than ES2016.
  return bundle("script/main.js", {
    target: "es2016",
    globalName: "DrovikCore",
    define: {
      CORE_VERSION: JSON.stringify(version),
      // The finished page's own script, which the composite carries.
      SETTLE_SCRIPT: JSON.stringify(bundle("layout/lines-page.js", { target: "chrome102" })),
    },
  });
}

/** A fingerprint of all that decides how a page looks; it goes into every cache name. */
function lookVersion() {
  const tiles = readdirSync(join(coreFolder, "patterns")).sort().map((file) => `patterns/${file}`);
  const hash = createHash("sha256").update(coreScript(""));
  for (const file of [...tiles, "../package-lock.json"]) hash.update(readFileSync(join(coreFolder, file)));
  return hash.digest("hex").slice(0, 8);
}

function previewPage() {
  const script = bundle("preview/main.js", { target: "chrome102" });
  const page = readFileSync(join(coreFolder, "preview/index.html"), "utf8");
  return page.replace('<script src="main.js"></script>', () => `<script>\n${script}</script>`);
}

write("core.js", coreScript(lookVersion()));
write("assets/preview/index.html", previewPage());
