// The site's service worker, as the build makes it: every file of the built
// site folder that a page served over HTTP asks for, with its SHA-256, and the build's identity (a
// hash of that list), written into web/site/service-worker.js.
//   node web/site-list.js TEMPLATE SITE   writes SITE/service-worker.js
// Taken from the folder as built, so a file added to the site is kept
// offline with no change here.
"use strict";
const crypto = require("node:crypto");
const fs = require("node:fs");
const path = require("node:path");

const WORKER = "service-worker.js";

// The files under `folder`, as paths with "/" relative to `root`, sorted.
function files(root, folder = root) {
  const found = [];
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    const full = path.join(folder, entry.name);
    if (entry.isDirectory()) found.push(...files(root, full));
    else if (entry.isFile()) found.push(path.relative(root, full).split(path.sep).join("/"));
  }
  return found.sort();
}

// What the worker keeps: every file but itself and the programs' WebAssembly
// written as scripts (bin/NAME.wasm.js), which only a page opened from the
// disk asks for, where no worker runs.
const inList = (file) => file !== WORKER && !file.endsWith(".wasm.js");

const hash = (bytes) => crypto.createHash("sha256").update(bytes).digest("hex");

function siteList(template, site) {
  const list = {};
  for (const file of files(site)) {
    if (inList(file)) list[file] = hash(fs.readFileSync(path.join(site, file)));
  }
  const build = hash(Object.entries(list).map(([file, sum]) => `${sum}  ${file}\n`).join("")).slice(0, 16);
  const source = fs.readFileSync(template, "utf8");
  if (!source.includes('"@BUILD@"') || !source.includes('"@FILES@"')) {
    throw new Error(`${template} has no "@BUILD@" or "@FILES@" to fill in`);
  }
  const worker = source
    .replace('"@BUILD@"', () => JSON.stringify(build))
    .replace('"@FILES@"', () => JSON.stringify(list, null, 2));
  fs.writeFileSync(path.join(site, WORKER), worker);
  return { build, list };
}

if (require.main === module) {
  const [template, site] = process.argv.slice(2);
  if (!template || !site) {
    console.error("usage: node web/site-list.js TEMPLATE SITE");
    process.exit(2);
  }
  siteList(template, site);
}

module.exports = { siteList, files, inList, WORKER };
