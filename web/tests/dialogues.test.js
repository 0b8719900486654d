// Every program in the page, as the build lists them: the dialogue its folder
// declares, typed into its terminal as a learner types it, to the page's word
// that it has ended. The screen is what the same program writes for that
// dialogue through pipes, under node, with the answers' echo beside it.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { spawnSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const web = require("./browser.js");

// One clock for the page and the piped run, which never moves: heap-sort and
// quick-sort draw their numbers from it.
const clock = Date.UTC(2026, 0, 1, 12, 0, 0);

before(web.start);
after(web.stop);

// What the program writes for its dialogue through pipes, under node, as the
// page shows text: a program that reads a file of its own runs beside it,
// the others in a folder of their own.
function piped(program) {
  const folder =
    program.reads.length > 0
      ? path.join(__dirname, "..", "..", "programs", program.name)
      : fs.mkdtempSync(path.join(os.tmpdir(), "dialogue-"));
  const run = spawnSync(
    process.execPath,
    ["--require", path.join(__dirname, "fixed-clock.js"), path.join(web.site, "bin", `${program.name}.js`)],
    { input: Buffer.concat(program.dialogue), cwd: folder, env: { ...process.env, SUITE_CLOCK: String(clock) } },
  );
  if (program.reads.length === 0) fs.rmSync(folder, { recursive: true, force: true });
  assert.equal(run.status, 0, `${program.name} through pipes: ${run.stderr}`);
  const decoder = new TextDecoder(program.encoding === "cp1250" ? "windows-1250" : "utf-8");
  return decoder.decode(run.stdout).replace(/\r\n/g, "\n");
}

// Whether `screen` is `output` with some of the keys' echoes put in, each
// where it stands, in their order: a key's echo is there or not (a key wait
// takes a key unechoed). Worked out over the states (at in screen, keys gone
// by, echoes taken).
function echoedIn(screen, output, keys) {
  let states = new Set(["0,0"]);
  const close = (set, at) => {
    // A key may go by unechoed: every state reaches those with more keys gone.
    for (const state of set) {
      const [gone, echoed] = state.split(",").map(Number);
      if (gone < keys.length) set.add(`${gone + 1},${echoed}`);
    }
    return set;
  };
  for (let at = 0; at <= screen.length; ++at) {
    close(states, at);
    if (at === screen.length) break;
    const next = new Set();
    for (const state of states) {
      const [gone, echoed] = state.split(",").map(Number);
      if (output[at - echoed] === screen[at]) next.add(state);
      if (gone < keys.length && keys[gone].echo === screen[at]) next.add(`${gone + 1},${echoed + 1}`);
    }
    states = next;
    if (states.size === 0) return false;
  }
  return [...states].some((state) => screen.length - Number(state.split(",")[1]) === output.length);
}

// As the page's screen shows text: each line without its trailing blanks, and
// no empty lines at the end.
function asShown(text) {
  return text.split("\n").map((line) => line.replace(/\s+$/, "")).join("\n").replace(/\n+$/, "");
}

for (const program of web.programs()) {
  test(`${program.name}: its dialogue in the page, as through pipes`, async () => {
    const output = asShown(piped(program));
    const keys = web.keysOf(program.dialogue, program.encoding);
    const page = await web.open(`?program=${program.name}`, { clock });
    await page.waitForFunction(() => !["list", "loading"].includes(document.body.dataset.state), null, {
      timeout: 15000,
    });
    await page.locator("#terminal textarea").focus();
    await web.typeDialogue(page, keys);
    // Through pipes the end of the dialogue is the end of input, which passes a
    // pause: here a key does, at each pause still to come. A program without
    // pauses ends by itself, once what it stores is stored (the store's last
    // save may take a while on a busy machine).
    if (!program.keys.includes("any")) {
      await page
        .waitForFunction(() => document.body.dataset.state !== "running", null, { timeout: 15000 })
        .catch(async () => assert.fail(`it waits for more than its dialogue; the screen:\n${await web.screen(page)}`));
    }
    for (let pressed = 0; (await web.state(page)) === "running"; ++pressed) {
      if (pressed === 0) await page.waitForTimeout(200);
      if ((await web.state(page)) !== "running") break;
      assert.ok(pressed < 200, "the program never ended");
      await web.press(page, "x");
      await page.waitForTimeout(20);
    }
    await web.waitForScreen(page, web.ended.hu);
    assert.equal(await web.state(page), "ended");
    const shown = await web.screen(page);
    assert.ok(shown.endsWith(`\n${web.ended.hu}`), shown);
    const screen = asShown(shown.slice(0, -web.ended.hu.length));
    assert.ok(
      echoedIn(screen, output, keys),
      `the page showed\n${screen}\n--- through pipes it wrote\n${output}`,
    );
    await web.close(page);
  });
}
