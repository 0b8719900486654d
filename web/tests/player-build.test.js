// The players' build (web/player-build.js): the step kinds read from the
// console's table, a kind appended there taken with no change here; the
// sources a program's player shows; and a player made, run as the page runs
// it, keeping the steps its picture takes and passing by every other kind.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const vm = require("node:vm");
const { stepKinds, sources, build } = require("../player-build.js");

const root = path.join(__dirname, "..", "..");

function withFolder(work) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "player-"));
  try {
    return work(dir);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

test("the kinds are kStepNames' names in order, a kind appended included; a header without them refused", () => {
  withFolder((dir) => {
    const header = path.join(dir, "steps.hpp");
    const real = fs.readFileSync(path.join(root, "console", "steps.hpp"), "utf8");
    const names = stepKinds(path.join(root, "console", "steps.hpp"));
    assert.equal(names[0], "set");
    // The enum's order: each name's place is its kind's number.
    const listed = [...real.matchAll(/^ {2}([a-z_]+),/gm)].map((m) => m[1]);
    assert.deepEqual(names, listed);
    // A kind appended after whichever is last now.
    fs.writeFileSync(header, real.replace(/(kStepNames\[[^\]]*\]\s*=\s*\{[^}]*?)\s*\}/, '$1, "later"}'));
    assert.deepEqual(stepKinds(header), [...names, "later"]);
    fs.writeFileSync(header, "namespace console {}\n");
    assert.throws(() => stepKinds(header), /no kStepNames/);
  });
});

test("a program's sources are its files that report steps, by their paths from the root", () => {
  assert.deepEqual(Object.keys(sources(root, "heap-sort")), ["programs/heap-sort/heap_sort.cpp"]);
  assert.deepEqual(Object.keys(sources(root, "ring-puzzle")), ["programs/ring-puzzle/main.cpp", "programs/ring-puzzle/rings.cpp"]);
  // Its main reports nothing, and its tests are not its source.
  assert.deepEqual(Object.keys(sources(root, "base-convert")), ["programs/base-convert/base_conversion.cpp"]);
});

// A made-up program with a picture, in a tree like the source's: its player
// one classic script, which registers it for the page.
test("a player built: one classic script with the picture, the kinds and the sources, registered under its name", () => {
  withFolder((dir) => {
    for (const folder of ["console", "web/player", "programs/counter"]) fs.mkdirSync(path.join(dir, folder), { recursive: true });
    fs.writeFileSync(path.join(dir, "console", "steps.hpp"), 'inline constexpr const char* kStepNames[2] = {"set", "later"};\n');
    fs.copyFileSync(path.join(root, "web", "player", "player.js"), path.join(dir, "web", "player", "player.js"));
    fs.writeFileSync(path.join(dir, "programs", "counter", "main.cpp"), "int main() {\n  REPORT_STEP(set, 0, 1, 0);\n}\n");
    fs.writeFileSync(path.join(dir, "programs", "counter", "picture.js"), 'export const picture = { takes: ["set"] };\n');
    const output = path.join(dir, "out", "counter.js");
    build(dir, "counter", "picture.js", path.join(dir, "work"), output);
    const script = fs.readFileSync(output, "utf8");
    assert.match(script, /\["set","later"\]/, "the kinds");
    assert.match(script, /REPORT_STEP\(set, 0, 1, 0\)/, "the source");
    const context = vm.createContext({ window: {} });
    vm.runInContext(script, context);
    assert.equal(typeof context.window.PLAYERS.counter, "function");
  });
});
