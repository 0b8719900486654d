// A program's player as one classic script, site/player/NAME.js, as the page
// loads it with a program that has a picture: the player
// (web/player/player.js), the program's picture (its declaration's picture:),
// the step kinds' names as the console names them (kStepNames in
// console/steps.hpp, read here, so that the page's table is never a copy by
// hand), and the program's source files that report steps, as the page shows
// them beside the picture (their paths from the repository's root, as each
// step gives its file). Run by the build (web/CMakeLists.txt):
//
//   node player-build.js ROOT NAME PICTURE WORK OUTPUT
"use strict";
const fs = require("node:fs");
const path = require("node:path");
const { bundle } = require("./bundle.js");

// The names of kStepNames, in order: a kind's number is its place there.
function stepKinds(header) {
  const text = fs.readFileSync(header, "utf8");
  const table = /kStepNames\s*\[[^\]]*\]\s*=\s*\{([^}]*)\}/.exec(text);
  if (table === null) throw new Error(`${header}: no kStepNames = { ... } to read the step kinds from`);
  const names = [...table[1].matchAll(/"([^"\\]*)"/g)].map((m) => m[1]);
  if (names.length === 0) throw new Error(`${header}: kStepNames names no kind`);
  return names;
}

// The program's own source files that report a step, by their paths from the root.
function sources(root, name) {
  const folder = path.join(root, "programs", name);
  const found = {};
  for (const file of fs.readdirSync(folder).sort()) {
    if (!/\.(cpp|hpp)$/.test(file) || /_test\.cpp$/.test(file)) continue;
    const text = fs.readFileSync(path.join(folder, file), "utf8");
    if (text.includes("REPORT_STEP(")) found[`programs/${name}/${file}`] = text;
  }
  return found;
}

function build(root, name, picture, work, output) {
  fs.mkdirSync(work, { recursive: true });
  const kinds = stepKinds(path.join(root, "console", "steps.hpp"));
  fs.writeFileSync(path.join(work, "kinds.js"), `export const KINDS = ${JSON.stringify(kinds)};\n`);
  fs.writeFileSync(path.join(work, "sources.js"), `export const SOURCES = ${JSON.stringify(sources(root, name))};\n`);
  // The player's modules beside the picture, which may import them (./reals.js).
  const modules = path.join(root, "web", "player");
  for (const file of fs.readdirSync(modules)) {
    if (file.endsWith(".js")) fs.copyFileSync(path.join(modules, file), path.join(work, file));
  }
  fs.copyFileSync(path.join(root, "programs", name, picture), path.join(work, "picture.js"));
  fs.writeFileSync(
    path.join(work, "entry.js"),
    'import { KINDS } from "./kinds.js";\n' +
      'import { SOURCES } from "./sources.js";\n' +
      'import { picture } from "./picture.js";\n' +
      'import { makePlayer } from "./player.js";\n\n' +
      "window.PLAYERS = window.PLAYERS || {};\n" +
      `window.PLAYERS[${JSON.stringify(name)}] = (container, options) =>\n` +
      "  makePlayer(container, { ...options, picture, kinds: KINDS, sources: SOURCES });\n",
  );
  fs.mkdirSync(path.dirname(output), { recursive: true });
  fs.writeFileSync(output, bundle(path.join(work, "entry.js")));
}

module.exports = { stepKinds, sources, build };

if (require.main === module) {
  const [root, name, picture, work, output] = process.argv.slice(2);
  if (!output) {
    console.error("usage: node player-build.js ROOT NAME PICTURE WORK OUTPUT");
    process.exit(2);
  }
  try {
    build(root, name, picture, work, output);
  } catch (error) {
    console.error(`player-build.js: ${error.message}`);
    process.exit(1);
  }
}
