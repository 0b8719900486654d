// What the browser tests share: the site served on a free local port, headless
// Chromium driven by playwright-core, a program's page read off its
// terminal's screen, and the programs as the build read their declarations.
// CTest gives SUITE_SITE_DIR (the site built), SUITE_PROGRAM_LIST (the build's
// list of the programs), SUITE_CHROMIUM (the browser) and NODE_PATH (where npm
// put playwright-core).
"use strict";
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { chromium } = require("playwright-core");
const { serve } = require("../serve.js");

const site = process.env.SUITE_SITE_DIR;
const executablePath = process.env.SUITE_CHROMIUM || "/usr/bin/chromium";

// One server and one browser for a test file: start() before, stop() after.
const shared = { server: null, browser: null, base: "" };

async function start() {
  assert.ok(site && fs.existsSync(path.join(site, "index.html")), `no site at ${site}`);
  shared.server = await serve(site, 0);
  shared.base = `http://127.0.0.1:${shared.server.address().port}/`;
  shared.browser = await chromium.launch({
    executablePath,
    args: [
      "--headless",
      "--no-sandbox",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],  // and a fresh profile of playwright's own, removed at the end
  });
}

async function stop() {
  if (shared.browser) await shared.browser.close();
  if (shared.server) shared.server.close();
}

// A fresh page (its own storage) in a browser that prefers `locale`, at
// `query` (such as "?program=base-convert"). Errors on the page fail the test.
// A narrow page is a phone's, touched rather than clicked; `phone` makes it a
// phone's in full (a mobile browser, its pointer coarse). With `clock` (ms
// since 1970) the page's clock stands still there. Service workers are
// blocked, so that a test sees the page and not a cache, unless `workers`;
// `base` is another server's address.
async function open(
  query = "",
  { locale = "hu-HU", width = 1100, height = 900, phone = false, clock = null, workers = false, base = null } = {},
) {
  const context = await shared.browser.newContext({
    locale,
    viewport: { width, height },
    hasTouch: phone || width < 600,
    isMobile: phone,
    serviceWorkers: workers ? "allow" : "block",
  });
  if (clock !== null) await context.clock.setFixedTime(clock);
  const page = await context.newPage();
  page.errors = [];
  page.on("pageerror", (error) => page.errors.push(error.message));
  page.on("console", (message) => {
    if (message.type() === "error") page.errors.push(message.text());
  });
  await page.goto((base ?? shared.base) + query);
  return page;
}

async function close(page) {
  assert.deepEqual(page.errors, [], "errors on the page");
  await page.context().close();
}

// The terminal's screen, one line a row, trailing blanks and empty rows left out.
function screen(page) {
  return page.evaluate(() => window.screenText());
}

// Waits until `wanted` (a string the screen ends with, or a predicate) holds.
async function waitForScreen(page, wanted, timeout = 15000) {
  const holds =
    typeof wanted === "function" ? wanted : (text) => text.trimEnd().endsWith(wanted.trimEnd());
  const until = Date.now() + timeout;
  let text = "";
  for (;;) {
    text = await screen(page);
    if (holds(text)) return text;
    if (Date.now() > until) break;
    await page.waitForTimeout(25);
  }
  assert.fail(`the screen never showed what was waited for:\n${text}\n--- waited for:\n${wanted}`);
}

// The page's state: "running", "ended", "endedWith", "endedByCtrlC", "list".
function state(page) {
  return page.evaluate(() => document.body.dataset.state);
}

async function waitForState(page, wanted) {
  await page.waitForFunction((w) => document.body.dataset.state === w, wanted, { timeout: 15000 });
}

// The program chosen, loaded and started (and perhaps already ended, when it
// asks nothing); its terminal has the focus.
async function openProgram(name, options) {
  const page = await open(`?program=${name}`, options);
  await page.waitForFunction(() => !["list", "loading"].includes(document.body.dataset.state), null, {
    timeout: 15000,
  });
  await page.locator("#terminal textarea").focus();
  return page;
}

// Types `text` into the terminal, each key as the keyboard sends it.
async function type(page, text) {
  await page.keyboard.type(text);
}

// Pastes `text` into the terminal, as the browser's paste (Ctrl-V) gives it.
async function paste(page, text) {
  await page.evaluate((pasted) => {
    const data = new DataTransfer();
    data.setData("text/plain", pasted);
    const event = new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true });
    document.querySelector("#terminal textarea").dispatchEvent(event);
  }, text);
}

async function press(page, ...keys) {
  for (const key of keys) await page.keyboard.press(key);
}

// Answers `typed` once the screen ends with `shown`.
async function answer(page, shown, typed) {
  await waitForScreen(page, shown);
  await type(page, typed);
  await press(page, "Enter");
}

// The keys a dialogue's bytes stand for, as a keyboard sends them: a
// terminal's sequence or a Windows console's code (the byte 0 and a scan code)
// for a key without a character, Esc alone, Enter for a line feed.
const NAMED = {
  "\x1b[A": "ArrowUp", "\x1b[B": "ArrowDown", "\x1b[C": "ArrowRight", "\x1b[D": "ArrowLeft",
  "\x1b[H": "Home", "\x1b[F": "End", "\x1b[1~": "Home", "\x1b[4~": "End",
  "\x1b[5~": "PageUp", "\x1b[6~": "PageDown",
  "\0H": "ArrowUp", "\0P": "ArrowDown", "\0K": "ArrowLeft", "\0M": "ArrowRight",
  "\0G": "Home", "\0O": "End", "\0I": "PageUp", "\0Q": "PageDown",
  "\x1b": "Escape", "\n": "Enter",
};

// Each key as { key } to press or { text } to type, with the echo it has when
// an answer takes it: its character, a line break for Enter, none for a key
// without a character.
function keysOf(dialogue, encoding) {
  const text = new TextDecoder(encoding === "cp1250" ? "windows-1250" : "utf-8").decode(
    Buffer.concat(dialogue),
  );
  const keys = [];
  for (let at = 0; at < text.length;) {
    const named = Object.keys(NAMED)
      .filter((sequence) => text.startsWith(sequence, at))
      .sort((a, b) => b.length - a.length)[0];
    if (named !== undefined) {
      keys.push({ key: NAMED[named], echo: named === "\n" ? "\n" : "" });
      at += named.length;
    } else {
      const character = String.fromCodePoint(text.codePointAt(at));
      keys.push({ text: character, echo: character });
      at += character.length;
    }
  }
  return keys;
}

// Types a dialogue's keys (keysOf) into the page's program, each once the
// program waits for input, and none once it has ended: what it never reads
// stays unread, as through pipes (typed after its end, an Enter would start
// it again). Whether every key was typed.
async function typeDialogue(page, keys) {
  for (const key of keys) {
    await page.waitForFunction(
      () => pageState.run !== null && (pageState.run.ended || pageState.run.discipline.request !== null),
      null,
      { timeout: 15000 },
    );
    if (await page.evaluate(() => pageState.run.ended)) return false;
    if (key.key) await press(page, key.key);
    else await type(page, key.text);
  }
  return true;
}

// paged-list's window of rows `first` to `last` when it lists 10, 20, 30, ...
function pagedListWindow(first, last) {
  const rows = ["", "Ssz. Elem"];
  for (let i = first; i <= last; ++i) rows.push(`  ${i}. ${10 * i}`);
  return rows.join("\n");
}

// The lines of text-pager's source, which its web build lists: the last is
// empty, after the file's final line feed.
function pagerSource() {
  return fs
    .readFileSync(path.join(__dirname, "..", "..", "programs", "text-pager", "text-pager.cpp"), "utf8")
    .split("\n");
}

// The programs, in name order, as the build read their folders' declarations
// and wrote them for the scripts (programs.list: NAME, KEY and VALUE a line):
// each as { name, about, "about-hu", encoding, input, keys, "prints-reals",
// reads, creates, dialogue, "bench-dialogue" }, its lists as arrays and its
// dialogues as an array of answers, each the Buffer of its bytes.
function programs() {
  const file = process.env.SUITE_PROGRAM_LIST;
  assert.ok(file && fs.existsSync(file), `no list of programs at ${file}`);
  const all = new Map();
  for (const line of fs.readFileSync(file, "utf8").split("\n")) {
    if (line === "" || line.startsWith("#")) continue;
    const [name, key, value] = line.split("\t");
    if (!all.has(name)) all.set(name, { name });
    all.get(name)[key] = value;
  }
  const words = (value) => value.split(" ").filter((word) => word !== "");
  // An answer's bytes: \xHH as the list writes each byte outside printable ASCII.
  const bytes = (answer) =>
    Buffer.from(answer.replace(/\\x([0-9a-f]{2})|./gs, (all, hex) =>
      hex === undefined ? all : String.fromCharCode(parseInt(hex, 16))), "latin1");
  return [...all.values()].map((p) => ({
    ...p,
    keys: words(p.keys),
    reads: words(p.reads),
    creates: words(p.creates),
    dialogue: words(p.dialogue).map(bytes),
    "bench-dialogue": words(p["bench-dialogue"]).map(bytes),
  }));
}

// ---- indexed-store at the page ----

const menu = "Felvétel:1 Törlés:2 Kiírás:3 Kilépés:0";

async function openStore(page) {
  await page.goto(`${shared.base}?program=indexed-store`);
  await waitForScreen(page, menu);
  await page.locator("#terminal textarea").focus();
}

// Adds a record and waits for the menu: the change is acknowledged then.
async function add(page, id, info) {
  await press(page, "1");
  await answer(page, "Azonosító (max 1 karakter):", id);
  await answer(page, "Információ (max 3 karakter):", info);
  await waitForScreen(page, `${info}\n\n${menu}`);
}

// Restart pressed, and the store's menu back; its terminal has the focus.
async function restartStore(page) {
  await page.locator("#restart").click();
  await waitForScreen(page, menu);
  await page.locator("#terminal textarea").focus();
}

// The records the program lists from its data file, as "Az Inf" lines, and its count.
async function listed(page) {
  await press(page, "3");
  const text = await waitForScreen(
    page,
    (shown) => /Elemek száma:\d+\n+Felvétel:1 Törlés:2 Kiírás:3 Kilépés:0$/.test(shown),
  );
  const last = text.slice(text.lastIndexOf("Indextábla"));
  const count = Number(/Elemek száma:(\d+)/.exec(last)[1]);
  const index = [...last.matchAll(/^([1-5])\. {2}(\S) {4}(\d)$/gm)]
    .filter((m) => Number(m[1]) <= count)
    .map((m) => m[2]);
  return { count, ids: index };
}

// What the browser's storage holds, read afresh from IndexedDB: a file's
// bytes as an array of numbers, a longer one (over 4 KiB) as its length and
// the sum of its bytes, and a value that is not bytes as its type. Nothing
// is created where the database is missing.
function storedFiles(page) {
  return page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open("site-files");
        request.onupgradeneeded = () => request.transaction.abort();
        request.onerror = (event) => {
          event.preventDefault();
          if (request.error.name === "AbortError") resolve({});
          else reject(request.error);
        };
        request.onsuccess = () => {
          const db = request.result;
          if (!db.objectStoreNames.contains("files")) {
            db.close();
            return resolve({});
          }
          const files = db.transaction("files").objectStore("files");
          const keys = files.getAllKeys();
          const values = files.getAll();
          values.onsuccess = () => {
            const all = {};
            keys.result.forEach((name, i) => {
              const value = values.result[i];
              if (!(value instanceof Uint8Array)) all[name] = { type: typeof value, value: String(value) };
              else if (value.length <= 4096) all[name] = Array.from(value);
              else all[name] = { length: value.length, sum: value.reduce((a, b) => a + b, 0) };
            });
            db.close();
            resolve(all);
          };
        };
      }),
  );
}

// What the page writes into the terminal when a program has ended.
const ended = {
  hu: "[A program véget ért. Újraindítás: Enter]",
  en: "[The program has ended. Enter: start again]",
};

module.exports = {
  base: () => shared.base,
  site,
  programs,
  start,
  stop,
  open,
  close,
  screen,
  waitForScreen,
  state,
  waitForState,
  openProgram,
  type,
  paste,
  press,
  answer,
  keysOf,
  typeDialogue,
  pagedListWindow,
  pagerSource,
  ended,
  store: { menu, openStore, restartStore, add, listed, storedFiles },
};
