// The web build's bench: how heavy and how quick the page is, in headless
// Chromium on this machine.
//
//   node web/bench.js [--check] [--runs N] [SITE]     (bash bench/run --web does this)
//   node web/bench.js [--check] --figures FILE --programs LIST
//
// SITE is the built site (build-web/site); playwright-core is taken from the
// tests' npm folder beside it (build-web/npm-tests), Chromium from the PATH. It serves the
// site (web/serve.js) and measures, for the page and for each program: the
// bytes of its files and the bytes the browser received for them; the time
// from the program being asked for (?program=NAME, as a click in the list
// asks) to its first text on the screen, and the same by a link opened again
// with the files cached; for the key programs the time from a key's keydown
// to the screen's change; for a program with a picture the time the player
// takes to draw a step (web/player/player.js), its script counted in the
// program's bytes; and where the time to the first prompt went (the page's
// phases, web/site/timing.js). Times are the page's own
// (performance.now()), the median of N runs (5).
//
// Each figure is shown beside its target, and whether it meets it. With
// --check it fails when a program's files exceed 200 KB, or when a time is
// past its ceiling in CI, three times its target (the machine is shared and
// noisy), or when a judged figure is missing.
//
// With --figures FILE nothing is served or measured: the judged figures are
// read from FILE, JSON of each program's { "bytes", "firstPrompt" (ms from
// being chosen in the list), "cached" (ms, by a link with the files cached),
// "key" (ms, for the key programs measured), "step" (ms, a step drawn, for a
// program whose declaration names a picture) }, the programs being
// those of LIST, the programs' list the build writes (programs/programs.list
// in the build folder), and judged as measured ones are.
"use strict";
const fs = require("node:fs");
const path = require("node:path");
const os = require("node:os");
const zlib = require("node:zlib");
const { execFileSync } = require("node:child_process");
const { serve } = require("./serve.js");

const KB = 1024;
const BYTES_TARGET = 200 * KB;  // a program's .js and .wasm together
// From a click in the list to the first prompt, and by a link with the
// files cached. CI's machine meets both (docs/web.md): CI's ceilings are
// three times each, as for the rest.
const FIRST_PROMPT_TARGET = 100;  // ms
const CACHED_TARGET = 150;  // ms
const KEY_TARGET = 16;  // ms, a frame
const STEP_TARGET = 16;  // ms, a frame: a step drawn by the player
const CEILING = 3;  // times the target, for every time judged

function usage(message) {
  console.error(`bench: ${message}\nusage: node web/bench.js [--check] [--runs N] [SITE]\n       node web/bench.js [--check] --figures FILE --programs LIST`);
  process.exit(2);
}

const options = {
  check: false,
  runs: 5,
  site: path.join(__dirname, "..", "build-web", "site"),
  figures: null,
  programs: null,
};
for (let i = 2; i < process.argv.length; ++i) {
  const arg = process.argv[i];
  if (arg === "--check") {
    options.check = true;
  } else if (arg === "--figures") {
    options.figures = process.argv[++i];
    if (!options.figures) usage("--figures takes a file");
  } else if (arg === "--programs") {
    options.programs = process.argv[++i];
    if (!options.programs) usage("--programs takes the build's list of programs");
  } else if (arg === "--runs") {
    options.runs = Number(process.argv[++i]);
    if (!Number.isInteger(options.runs) || options.runs < 1) usage("--runs takes a count");
  } else if (arg.startsWith("-")) {
    usage(`unknown option ${arg}`);
  } else {
    options.site = path.resolve(arg);
  }
}
if (options.figures !== null && options.programs === null) usage("--figures needs --programs LIST");
if (options.figures === null && !fs.existsSync(path.join(options.site, "index.html"))) {
  usage(`no site at ${options.site} (build it: cmake --workflow --preset web)`);
}

function chromiumPath() {
  if (process.env.SUITE_CHROMIUM) return process.env.SUITE_CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  console.error("bench: no Chromium (Debian: apt-get install chromium)");
  process.exit(1);
}

function playwright() {
  const beside = path.join(options.site, "..", "npm-tests", "node_modules", "playwright-core");
  try {
    return require(fs.existsSync(beside) ? beside : "playwright-core");
  } catch {
    console.error(`bench: no playwright-core at ${beside} (the web preset's configure installs it with the browser tests)`);
    process.exit(1);
  }
}

// The programs as the build's list has them (LIST: NAME, a tab, a key, a
// tab, its value, a line each), with the picture each declares.
function declaredPrograms(list) {
  let text;
  try {
    text = fs.readFileSync(list, "utf8");
  } catch (error) {
    usage(`cannot read the list of programs ${list}: ${error.message}`);
  }
  const programs = new Map();
  for (const line of text.split("\n")) {
    if (line === "" || line.startsWith("#")) continue;
    const [name, key, value] = line.split("\t");
    if (!programs.has(name)) programs.set(name, { name, picture: "", input: "" });
    if (key === "picture" || key === "input") programs.get(name)[key] = value;
  }
  return [...programs.values()];
}

// The programs as the site lists them (programs.js, made by the build).
function listedPrograms() {
  const source = fs.readFileSync(path.join(options.site, "programs.js"), "utf8");
  return new Function(`${source}; return PROGRAMS;`)();
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function fileBytes(file) {
  const bytes = fs.readFileSync(file);
  return { size: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
}

// The site's files: the page's own (everything but bin/) and each program's.
function filesOnDisk(programs) {
  const page = { size: 0, gzip: 0 };
  const walk = (folder) => {
    for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
      const full = path.join(folder, entry.name);
      if (entry.isDirectory()) {
        if (full !== path.join(options.site, "bin") && full !== path.join(options.site, "player")) walk(full);
      } else if (!entry.name.endsWith(".map")) {
        const bytes = fileBytes(full);
        page.size += bytes.size;
        page.gzip += bytes.gzip;
      }
    }
  };
  walk(options.site);
  const each = {};
  for (const { name } of programs) {
    // A program without its script is missing, never 0 bytes.
    each[name] = { size: fs.existsSync(path.join(options.site, "bin", `${name}.js`)) ? 0 : null, gzip: 0 };
    // Its player too, where it has a picture: loaded with it only.
    for (const file of [".js", ".wasm"].map((suffix) => path.join(options.site, "bin", name + suffix))
      .concat(path.join(options.site, "player", `${name}.js`))) {
      if (!fs.existsSync(file) || each[name].size === null) continue;
      const bytes = fileBytes(file);
      each[name].size += bytes.size;
      each[name].gzip += bytes.gzip;
    }
  }
  return { page, each };
}

// What drives each key program to its key waits, and the keys measured there
// (each one changes the screen). Every program declared to read keys is
// judged: one missing here has no key figure, which --check fails.
const KEY_RUNS = {
  "indexed-store": { answers: [], keys: ["3", "3"] },
  "paged-list": {
    answers: ["10", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "3"],
    keys: ["ArrowDown", "ArrowUp", "End", "Home", "PageDown", "PageUp"],
  },
  "ring-puzzle": { answers: ["9"], keys: [" ", " ", " ", " ", " ", " "] },
  "text-pager": { answers: [], keys: [" ", " "] },
};

// A fresh browser context (nothing cached), with the bytes it receives
// counted into `received` (the page's and the program's).
async function freshPage(browser, received) {
  const context = await browser.newContext({ viewport: { width: 1100, height: 900 } });
  const page = await context.newPage();
  page.errors = [];
  page.on("pageerror", (error) => page.errors.push(error.message));
  page.on("requestfinished", async (request) => {
    const sizes = await request.sizes().catch(() => null);
    if (!sizes || !received) return;
    // A program's own files: its script and WebAssembly, and its player.
    const where = /^\/(bin|player)\//.test(new URL(request.url()).pathname) ? "program" : "page";
    received[where] += sizes.responseBodySize;
  });
  return page;
}

// The page's time to its first prompt, once it has one. Read through the
// browser's own protocol (a session of the page's, opened before the visit)
// rather than by Playwright's waits: the first of those in a document puts
// Playwright's script into the page, 10 to 17 ms of its main thread, which
// the page's own time would then count, though no learner's browser runs it.
const watchers = new WeakMap();

async function watchFirstPrompt(page) {
  watchers.set(page, await page.context().newCDPSession(page));
}

async function firstPrompt(page) {
  const { result, exceptionDetails } = await watchers.get(page).send("Runtime.evaluate", {
    expression: `new Promise((resolve, reject) => {
      const began = Date.now();
      const look = () => {
        if (typeof pageTimes !== "undefined" && pageTimes.firstPrompt !== null) resolve(pageTimes.firstPrompt);
        else if (Date.now() - began > 30000) reject(new Error("no first prompt within 30 s"));
        else setTimeout(look, 20);
      };
      look();
    })`,
    awaitPromise: true,
    returnByValue: true,
  });
  if (exceptionDetails) throw new Error(`${page.url()}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
  return result.value;
}

async function done(page, name) {
  if (page.errors.length > 0) throw new Error(`errors on the page of ${name}: ${page.errors.join("; ")}`);
  await page.context().close();
}

// Once the site is kept: a worker of the build active for the page's scope.
// (The page registers it once its program has started: `ready` waits for
// that too.)
async function kept(page, name) {
  const active = await page.evaluate(async () => {
    const registration = await Promise.race([
      navigator.serviceWorker.ready,
      new Promise((resolve) => setTimeout(() => resolve(null), 30000)),
    ]);
    if (registration === null) return false;
    const worker = registration.active;
    if (worker.state !== "activated") {
      await new Promise((resolve) => {
        worker.addEventListener("statechange", () => worker.state === "activated" && resolve());
      });
    }
    return true;
  });
  if (!active) throw new Error(`${name}: the site was not kept for use offline within 30 s`);
}

const phasesOf = (page) => page.evaluate(() => pageTimes.phases || {});

// A program's declared dialogue as a learner types it, for a program that
// reads answers: each answer's characters, Enter for a line feed and Esc for
// the byte 27, in the program's encoding. Taken from the build's list of
// programs beside the site (or --programs), where a dialogue is its answers
// separated by blanks, each byte outside printable ASCII written \xHH.
function dialogueKeys(name, encoding) {
  const list = options.programs ?? path.join(options.site, "..", "programs", "programs.list");
  const row = fs.readFileSync(list, "utf8").split("\n").find((line) => line.startsWith(`${name}\tdialogue\t`));
  const listed = row === undefined ? "" : row.split("\t")[2].split(" ").join("");
  const bytes = Buffer.from(listed.replace(/\\x([0-9a-f]{2})/g, (all, hex) => String.fromCharCode(parseInt(hex, 16))), "latin1");
  const text = new TextDecoder(encoding === "cp1250" ? "windows-1250" : "utf-8").decode(bytes);
  return text.split(/(\n|\x1b)/).filter((k) => k !== "")
    .map((k) => (k === "\n" ? { key: "Enter" } : k === "\x1b" ? { key: "Escape" } : { text: k }));
}

// One run of a program: chosen in the list by a visitor who has just opened
// it; then opened afresh by a link (?program=), where its keys are timed;
// then by the same link again, once the site is kept for use offline (its
// files from the service worker's cache).
async function oneRun(browser, base, program, received) {
  const { name } = program;
  const chooser = await freshPage(browser, null);
  await watchFirstPrompt(chooser);
  await chooser.goto(base);
  // The list as a visitor sees it, its page's own work done: a click
  // comes later than the page's load.
  await chooser.waitForLoadState("load");
  await chooser.waitForTimeout(300);
  await chooser.locator(`#programs a[href="?program=${name}"]`).click();
  await chooser.waitForURL(`**/?program=${name}`);
  const chosen = await firstPrompt(chooser);
  const phases = { chosen: await phasesOf(chooser) };
  await done(chooser, name);

  const page = await freshPage(browser, received);
  await watchFirstPrompt(page);
  await page.goto(`${base}?program=${name}`);
  const linked = await firstPrompt(page);
  phases.linked = await phasesOf(page);
  const keys = [];
  const drive = KEY_RUNS[name];
  if (drive) {
    await page.locator("#terminal textarea").focus();
    for (const answer of drive.answers) {
      await page.keyboard.type(answer);
      await page.keyboard.press("Enter");
    }
    // Let the answers' echo and the first window settle before the keys.
    await page.waitForTimeout(300);
    for (const key of drive.keys) {
      const before = await page.evaluate(() => pageTimes.keys.length);
      await page.keyboard.press(key);
      await page.waitForFunction((n) => pageTimes.keys.length > n, before, { timeout: 10000 });
      keys.push(await page.evaluate((n) => pageTimes.keys[n], before));
      await page.waitForTimeout(50);
    }
  } else if (program.picture !== "" && program.input === "answers") {
    // Such a program reports its steps as it is answered: its declared
    // dialogue typed first, to its end, so that there are steps to draw.
    await page.locator("#terminal textarea").focus();
    for (const key of dialogueKeys(name, program.encoding)) {
      if (key.key) await page.keyboard.press(key.key);
      else await page.keyboard.type(key.text);
    }
    await page.waitForFunction(() => document.body.dataset.state !== "running", null, { timeout: 10000 });
  }
  const step = await stepDrawn(page);
  // A returning visitor: the site kept for use offline by then (the service
  // worker's cache filled and the worker active), so the page and the
  // program come from that cache. (The same tab: a new one is a new renderer
  // process, whose start the bench does not judge; docs/web.md.)
  await kept(page, name);
  await page.goto(`${base}?program=${name}`);
  const cached = await firstPrompt(page);
  if (!(await page.evaluate(() => navigator.serviceWorker.controller !== null))) {
    throw new Error(`${name}: the visit with the site kept was not served by its worker`);
  }
  phases.cached = await phasesOf(page);
  await done(page, name);
  return { chosen, linked, cached, keys, phases, step };
}

// For a program with a picture: the player's time to draw a step, from the
// button to the picture laid out anew (the median over its steps, at most
// 30, from the start), or null without a player.
async function stepDrawn(page) {
  const has = await page.evaluate((name) => PROGRAMS.find((p) => p.name === name).picture !== "",
                                  new URL(page.url()).searchParams.get("program"));
  if (!has) return null;
  await page.waitForSelector("#player .picture svg", { timeout: 10000 });
  return page.evaluate(() => {
    const button = (name) => document.querySelector(`#player [data-control="${name}"]`);
    const figure = document.querySelector("#player .picture");
    button("start").click();
    const times = [];
    for (let i = 0; i < 30 && Number(figure.dataset.at) < Number(figure.dataset.steps); ++i) {
      const began = performance.now();
      button("forward").click();
      void figure.getBoundingClientRect().height;  // laid out
      times.push(performance.now() - began);
    }
    times.sort((a, b) => a - b);
    return times.length === 0 ? null : times[times.length >> 1];
  });
}

const kb = (bytes) => `${(bytes / KB).toFixed(1)} KB`;
const ms = (time) => `${time.toFixed(1)} ms`;
// A figure as it is judged, whole: the check's message names it so.
const exactBytes = (bytes) => `${bytes} bytes`;
const exactMs = (time) => `${time} ms`;
const given = (value) => typeof value === "number" && Number.isFinite(value);

// The measured figures of each program ({ bytes, firstPrompt, key }, as
// --figures gives them, with what is shown beside them) and the page's.
async function measure(programs) {
  const disk = filesOnDisk(programs);
  const server = await serve(options.site, 0);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = await playwright().chromium.launch({
    executablePath: chromiumPath(),
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
           "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
  const figures = {};
  let page = null;
  let breakdown = null;
  try {
    const received = { page: 0, program: 0 };
    let firstLoad = true;
    const phases = { chosen: [], linked: [], cached: [] };
    for (const program of programs) {
      const { name } = program;
      const chosen = [];
      const linked = [];
      const cached = [];
      const keys = [];
      const steps = [];
      for (let run = 0; run < options.runs; ++run) {
        const counted = { page: 0, program: 0 };
        const result = await oneRun(browser, base, program, counted);
        if (run === 0) {
          if (firstLoad) received.page = counted.page;
          firstLoad = false;
          received[name] = counted.program;
        }
        chosen.push(result.chosen);
        linked.push(result.linked);
        cached.push(result.cached);
        for (const way of Object.keys(phases)) phases[way].push(result.phases[way]);
        keys.push(...result.keys);
        if (result.step !== null) steps.push(result.step);
      }
      const files = disk.each[name];
      const figure = {
        bytes: files.size,
        bytesShown: files.size === null ? null
          : `${kb(files.size)} (gzip ${kb(files.gzip)}, sent ${kb(received[name])})`,
        firstPrompt: median(chosen),
        linked: median(linked),
        cached: median(cached),
      };
      if (keys.length > 0) {
        figure.key = median(keys.map((k) => k.shown));
        figure.keyShown = `${ms(figure.key)} (in the buffer ${ms(median(keys.map((k) => k.parsed)))})`;
      }
      if (steps.length > 0) figure.step = median(steps);
      figures[name] = figure;
    }
    page = `${kb(disk.page.size)} (gzip ${kb(disk.page.gzip)}, sent ${kb(received.page)})`;
    breakdown = phases;
  } finally {
    await browser.close();
    server.close();
  }
  return { figures, page, breakdown };
}

// Where the time to the first prompt went: for each way a program is
// opened, the median over every run of every program of the time since the
// choice at which each phase of its start was done (web/site/timing.js).
function printBreakdown(breakdown) {
  const ways = { chosen: "chosen in the list", linked: "by a link, nothing cached",
                 cached: "by a link, files cached" };
  const names = [];
  for (const runs of Object.values(breakdown)) {
    for (const run of runs) for (const name of Object.keys(run)) if (!names.includes(name)) names.push(name);
  }
  // In the order they happen by a link (where the page's own start is one of them).
  const when = (name) => {
    const linked = breakdown.linked.filter((r) => name in r);
    const runs = linked.length > 0 ? linked : Object.values(breakdown).flat().filter((r) => name in r);
    return median(runs.map((r) => r[name]));
  };
  names.sort((a, b) => when(a) - when(b));
  console.log("\nwhere the time to the first prompt went (ms since the choice, median of every run)");
  const header = ["phase done", ...Object.values(ways)];
  const rows = names.map((name) => [name, ...Object.keys(ways).map((way) => {
    const times = breakdown[way].filter((r) => name in r).map((r) => r[name]);
    return times.length === 0 ? "-" : times.length < breakdown[way].length ? `${ms(median(times))}*` : ms(median(times));
  })]);
  const widths = header.map((h, i) => Math.max(h.length, ...rows.map((r) => r[i].length)));
  const line = (cells) => cells.map((c, i) => c.padEnd(widths[i])).join(" | ").trimEnd();
  console.log(line(header));
  console.log(widths.map((w) => "-".repeat(w)).join("-|-"));
  for (const r of rows) console.log(line(r));
  if (rows.some((r) => r.some((c) => c.endsWith("*")))) console.log("* in some runs only");
}

// The rows of the table, [figure, shown, target, met, ceiling, over?,
// message]: each program's judged figures, a missing one over whatever its
// ceiling; a figure with a target says whether it meets it.
function rowsOf(programs, figures, page) {
  const rows = [];
  const row = (figure, value, shown, target, ceiling, format, exact) => {
    const missing = ceiling !== null && !given(value);
    const over = missing || (ceiling !== null && value > ceiling);
    let message = null;
    if (missing) message = `bench: ${figure}: missing`;
    else if (over) message = `bench: ${figure}: ${exact(value)}, over its ceiling ${exact(ceiling)}`;
    const met = target === null || !given(value) ? "-" : value <= target ? "yes" : "no";
    rows.push([figure, missing ? "missing" : shown, target === null ? "-" : format(target), met,
               ceiling === null ? "-" : format(ceiling), over, message]);
  };
  for (const { name, picture, input } of programs) {
    const f = figures[name] || {};
    row(`${name}: .js + .wasm`, f.bytes, f.bytesShown || (given(f.bytes) ? kb(f.bytes) : "-"),
        BYTES_TARGET, BYTES_TARGET, kb, exactBytes);
    row(`${name}: chosen to first prompt`, f.firstPrompt,
        given(f.firstPrompt) ? ms(f.firstPrompt) : "-", FIRST_PROMPT_TARGET,
        CEILING * FIRST_PROMPT_TARGET, ms, exactMs);
    if (given(f.linked)) {
      row(`${name}: by a link, nothing cached`, f.linked, ms(f.linked), null, null, ms);
    }
    row(`${name}: by a link, files cached`, f.cached, given(f.cached) ? ms(f.cached) : "-",
        CACHED_TARGET, CEILING * CACHED_TARGET, ms, exactMs);
    if (input === "keys") {
      row(`${name}: key to screen`, f.key, f.keyShown || (given(f.key) ? ms(f.key) : "-"),
          KEY_TARGET, CEILING * KEY_TARGET, ms, exactMs);
    }
    if (picture) {
      row(`${name}: a step drawn`, f.step, given(f.step) ? ms(f.step) : "-", STEP_TARGET,
          CEILING * STEP_TARGET, ms, exactMs);
    }
  }
  if (page !== null) row("the page (its files, xterm.js)", 0, page, null, null, kb);
  return rows;
}

// The targets, over every program: how many meet each, and the slowest.
function targetsSaid(programs, figures) {
  const said = [];
  for (const [field, what, target] of [["firstPrompt", "chosen in the list to the first prompt", FIRST_PROMPT_TARGET],
                                       ["cached", "by a link with the files cached", CACHED_TARGET]]) {
    const values = programs.map(({ name }) => (figures[name] || {})[field]).filter(given);
    if (values.length === 0) continue;
    const meeting = values.filter((v) => v <= target).length;
    const verdict = meeting === programs.length ? "met" : "not met";
    said.push(`target ${what}, at most ${ms(target)}: ${verdict} (${meeting} of ${programs.length} programs; `
              + `median of the programs ${ms(median(values))}, slowest ${ms(Math.max(...values))})`);
  }
  return said;
}

async function main() {
  let programs, measured;
  if (options.figures !== null) {
    programs = declaredPrograms(options.programs);
    let figures;
    try {
      figures = JSON.parse(fs.readFileSync(options.figures, "utf8"));
    } catch (error) {
      usage(`cannot read the figures of ${options.figures}: ${error.message}`);
    }
    measured = { figures, page: null, breakdown: null };
  } else {
    programs = listedPrograms();
    measured = await measure(programs);
  }
  const rows = rowsOf(programs, measured.figures, measured.page);

  const header = ["figure", options.figures !== null ? "given" : `measured (median of ${options.runs} runs)`,
                  "target", "met", "ceiling"];
  const widths = header.map((h, i) => Math.max(h.length, ...rows.map((r) => r[i].length)));
  const line = (cells) => cells.map((c, i) => c.padEnd(widths[i])).join(" | ").trimEnd();
  if (options.figures !== null) {
    console.log(`web bench: the figures of ${options.figures}`);
  } else {
    // Times on a busy machine are longer: say how busy it was.
    const load = os.loadavg().map((l) => l.toFixed(1)).join(" ");
    console.log(`web bench: ${os.cpus().length} cores, load average ${load}`);
  }
  console.log(line(header));
  console.log(widths.map((w) => "-".repeat(w)).join("-|-"));
  for (const r of rows) console.log(line(r.slice(0, 5)) + (r[5] ? "  <- over the ceiling" : ""));
  for (const said of targetsSaid(programs, measured.figures)) console.log(said);
  if (measured.breakdown) printBreakdown(measured.breakdown);

  const over = rows.filter((r) => r[5]);
  if (options.check && over.length > 0) {
    for (const r of over) console.error(r[6]);
    process.exit(1);
  }
}

main().catch((error) => {
  console.error(`bench: ${error.stack || error}`);
  process.exit(1);
});
