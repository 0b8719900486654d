// indexed-store's files in the browser: every acknowledged change outlasts a
// reload and a killed browser, one tab at a time uses them, and the page
// shows them byte for byte as the program wrote them.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { spawn } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { chromium } = require("playwright-core");
const web = require("./browser.js");

before(web.start);
after(web.stop);

const { menu, openStore, add, listed, storedFiles } = web.store;
const refused = "Az adatfájlokat egy másik program használja!";

async function remove(page, id) {
  await web.press(page, "2");
  await web.answer(page, "Azonosító (max 1 karakter):", id);
  await web.waitForScreen(page, `${id}\n\n${menu}`);
}

// The files in the running program's own folder.
function folderFiles(page) {
  return page.evaluate(() => {
    const FS = pageState.run.module.FS;
    const all = {};
    for (const name of ["adatc.dat", "adatc.ind"]) {
      if (FS.analyzePath(`/home/web_user/${name}`).exists) {
        all[name] = Array.from(FS.readFile(`/home/web_user/${name}`));
      }
    }
    return all;
  });
}

// The byte view: for each file its rows' bytes, and which rows are marked.
function shownFiles(page) {
  return page.$$eval("#files .file", (boxes) => {
    const all = {};
    for (const box of boxes) {
      const rows = [...box.querySelectorAll("tbody tr")];
      if (box.querySelector("table") === null) continue;
      all[box.dataset.name] = {
        rows: rows.map((tr) =>
          tr
            .querySelector(".hex")
            .textContent.split(" ")
            .map((h) => parseInt(h, 16)),
        ),
        marked: rows.map((tr) => tr.classList.contains("count")),
      };
    }
    return all;
  });
}

// What the program writes for the records (id, info) in slots 0.. and the
// live ids in sorted order with their slots; null where a byte has no meaning
// (after a text's zero byte, and an index entry's two filler bytes).
function expected(slots, live) {
  const text = (s, width) => {
    const bytes = [...Buffer.from(s, "latin1")];
    return [...bytes, 0, ...Array(width - bytes.length - 1).fill(null)];
  };
  const int32 = (n) => [n & 0xff, (n >> 8) & 0xff, (n >> 16) & 0xff, (n >> 24) & 0xff];
  const dat = slots.flatMap(([id, info]) => [...text(id, 2), ...text(info, 4)]);
  const used = new Set(live.map(([, slot]) => slot));
  const free = [0, 1, 2, 3, 4].filter((slot) => !used.has(slot));
  const entries = [[" ", live.length], ...live];
  // Free entries: their ids have no meaning, their slots are what is left.
  const ind = entries.flatMap(([id, slot]) => [...text(id, 2), null, null, ...int32(slot)]);
  for (let i = live.length + 1; i <= 5; ++i) ind.push(null, null, null, null, ...int32(free.shift()));
  return { dat, ind };
}

function assertMatches(actual, wanted, what) {
  assert.equal(actual.length, wanted.length, `${what}: its length`);
  wanted.forEach((byte, i) => {
    if (byte !== null) assert.equal(actual[i], byte, `${what}: byte ${i}`);
  });
}

test("an added record is listed after a reload, and a deletion lasts too", async () => {
  const page = await web.open("");
  await openStore(page);
  await add(page, "b", "xyz");
  await add(page, "a", "egy");
  await page.reload();
  await web.waitForScreen(page, menu);
  await page.locator("#terminal textarea").focus();
  assert.deepEqual(await listed(page), { count: 2, ids: ["a", "b"] });
  await remove(page, "b");
  await page.reload();
  await web.waitForScreen(page, menu);
  await page.locator("#terminal textarea").focus();
  assert.deepEqual(await listed(page), { count: 1, ids: ["a"] });
  await web.close(page);
});

// Chromium started here, so that its process can be killed outright, with a
// profile of its own that outlasts it.
async function launchWithProfile(profile) {
  const browser = spawn(
    process.env.SUITE_CHROMIUM || "/usr/bin/chromium",
    [
      "--headless",
      "--no-sandbox",
      "--disable-gpu",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      `--user-data-dir=${profile}`,
      "--remote-debugging-port=0",
      "about:blank",
    ],
    // A process group of its own, so that every process of it can be killed at once.
    { stdio: ["ignore", "ignore", "pipe"], detached: true },
  );
  const endpoint = await new Promise((resolve, reject) => {
    let said = "";
    browser.stderr.on("data", (chunk) => {
      said += chunk;
      const match = /DevTools listening on (ws:\S+)/.exec(said);
      if (match) resolve(match[1]);
    });
    browser.on("exit", (code) => reject(new Error(`chromium ended (${code}): ${said}`)));
  });
  const connected = await chromium.connectOverCDP(endpoint);
  const gone = new Promise((resolve) => browser.on("exit", resolve));
  return {
    connected,
    context: connected.contexts()[0],
    // Every process of the browser killed outright, at once; kept once the browser is gone.
    kill() {
      process.kill(-browser.pid, "SIGKILL");
      return gone;
    },
  };
}

test("a record acknowledged just before the browser is killed is there when it starts again", async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "store-profile-"));
  try {
    const first = await launchWithProfile(profile);
    const page = await first.context.newPage();
    await openStore(page);
    await add(page, "k", "meg");
    // The menu is back: killed now, with no chance to write anything more.
    await first.kill();

    const second = await launchWithProfile(profile);
    try {
      const again = await second.context.newPage();
      await openStore(again);
      assert.deepEqual(await listed(again), { count: 1, ids: ["k"] });
    } finally {
      await second.kill();
    }
  } finally {
    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
  }
});

test("a second tab is refused while the first runs the store, and touches nothing", async () => {
  const first = await web.open("");
  await openStore(first);
  await add(first, "b", "xyz");
  const stored = await storedFiles(first);
  const view = await first.locator("#files").innerText();

  const second = await first.context().newPage();
  const errors = [];
  second.on("pageerror", (error) => errors.push(error.message));
  await second.goto(`${web.base()}?program=indexed-store`);
  await web.waitForState(second, "ended");
  assert.equal(await web.screen(second), `${refused}\n${web.ended.hu}`);

  assert.deepEqual(await storedFiles(first), stored, "the stored files");
  assert.equal(await first.locator("#files").innerText(), view, "the first tab's view");
  // Nor can the second clear the files the first is using.
  second.on("dialog", (dialog) => dialog.accept());
  await second.locator("#files-clear").click();
  await second.waitForFunction(() => /előbb ki kell lépni/.test(document.querySelector("#files").innerText));
  assert.deepEqual(await storedFiles(first), stored, "the stored files, after the second's clearing");
  // The first goes on as before.
  await add(first, "c", "cé");
  await web.press(first, "0");
  await web.waitForState(first, "ended");

  // Once the first has ended, the second runs, and finds what the first stored.
  await second.locator("#restart").click();
  await web.waitForScreen(second, menu);
  await second.locator("#terminal textarea").focus();
  assert.deepEqual(await listed(second), { count: 2, ids: ["b", "c"] });
  assert.deepEqual(errors, [], "errors on the second tab");
  await second.close();
  await web.close(first);
});

test("the byte view shows the files as the program wrote them, after each change", async () => {
  const page = await web.open("");
  await openStore(page);
  // Before anything is stored: neither file.
  assert.deepEqual(await shownFiles(page), {});

  const steps = [
    { act: () => add(page, "b", "xyz"), slots: [["b", "xyz"]], live: [["b", 0]] },
    {
      act: () => add(page, "a", "ő"),
      slots: [["b", "xyz"], ["a", "\xf5"]],
      live: [["a", 1], ["b", 0]],
    },
    {
      act: () => remove(page, "b"),
      slots: [["b", "xyz"], ["a", "\xf5"]],
      live: [["a", 1]],
    },
    {
      act: () => add(page, "c", "c"),
      slots: [["c", "c"], ["a", "\xf5"]],
      live: [["a", 1], ["c", 0]],
    },
  ];
  for (const step of steps) {
    await step.act();
    const wanted = expected(step.slots, step.live);
    const folder = await folderFiles(page);
    const stored = await storedFiles(page);
    assertMatches(folder["adatc.dat"], wanted.dat, "adatc.dat as written");
    assertMatches(folder["adatc.ind"], wanted.ind, "adatc.ind as written");
    assert.deepEqual(stored["adatc.dat"], folder["adatc.dat"], "adatc.dat as stored");
    assert.deepEqual(stored["adatc.ind"], folder["adatc.ind"], "adatc.ind as stored");
    const shown = await shownFiles(page);
    assert.deepEqual(shown["adatc.dat"].rows.flat(), folder["adatc.dat"], "adatc.dat as shown");
    assert.deepEqual(shown["adatc.ind"].rows.flat(), folder["adatc.ind"], "adatc.ind as shown");
    assert.ok(shown["adatc.dat"].rows.every((row) => row.length === 6), "6-byte slots");
    assert.ok(shown["adatc.ind"].rows.every((row) => row.length === 8), "8-byte entries");
    assert.deepEqual(shown["adatc.ind"].marked, [true, false, false, false, false, false]);
  }

  // Each file downloads as it is.
  for (const name of ["adatc.dat", "adatc.ind"]) {
    const [download] = await Promise.all([
      page.waitForEvent("download"),
      page.locator(`#files .file[data-name="${name}"] button.download`).click(),
    ]);
    assert.equal(download.suggestedFilename(), name);
    const bytes = [...fs.readFileSync(await download.path())];
    assert.deepEqual(bytes, (await folderFiles(page))[name], `${name} downloaded`);
  }
  await web.close(page);
});

test("clearing both files: refused while the store runs, then done, and the store starts empty", async () => {
  const page = await web.open("", { locale: "en-GB" });
  await openStore(page);
  await add(page, "b", "xyz");
  const stored = await storedFiles(page);
  page.on("dialog", (dialog) => dialog.accept());

  await page.locator("#files-clear").click();
  await page.waitForFunction(() => /leave it first/.test(document.querySelector("#files").innerText));
  assert.deepEqual(await storedFiles(page), stored, "nothing cleared while it runs");

  await page.locator("#terminal textarea").focus();
  await web.press(page, "0");
  await web.waitForState(page, "ended");
  await page.locator("#files-clear").click();
  await page.waitForFunction(() => /Both files deleted/.test(document.querySelector("#files").innerText));
  assert.deepEqual(await storedFiles(page), {});
  assert.deepEqual(await shownFiles(page), {});

  await page.locator("#restart").click();
  await web.waitForScreen(page, menu);
  await page.locator("#terminal textarea").focus();
  assert.deepEqual(await listed(page), { count: 0, ids: [] });
  await web.close(page);
});

// What each storage transaction asked for, read from the transaction itself:
// one that stores, removes or clears a file must reach the disk before it
// completes (strict durability), or a power cut could lose a change the
// learner was told is stored; one that writes only the lease need not, as its
// holder is gone after a crash anyway.
test("every transaction that changes a file asks for strict durability", async () => {
  const page = await web.open("");
  await page.addInitScript(() => {
    window.transactions = [];
    const made = new WeakMap();
    const transaction = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = function (...args) {
      const tx = transaction.apply(this, args);
      const record = { mode: tx.mode, durability: tx.durability, files: [], lease: false };
      made.set(tx, record);
      window.transactions.push(record);
      return tx;
    };
    for (const name of ["put", "add", "delete", "clear"]) {
      const original = IDBObjectStore.prototype[name];
      IDBObjectStore.prototype[name] = function (...args) {
        const record = made.get(this.transaction);
        const key = name === "put" || name === "add" ? args[1] : args[0];
        if (record && typeof key === "string") record.files.push(`${name} ${key}`);
        else if (record && name === "clear") record.files.push("clear");
        else if (record) record.lease = true;
        return original.apply(this, args);
      };
    }
  });
  await openStore(page);
  await add(page, "b", "xyz");
  await remove(page, "b");
  await web.press(page, "0");
  await web.waitForState(page, "ended");
  page.on("dialog", (dialog) => dialog.accept());
  await page.locator("#files-clear").click();
  await page.waitForFunction(() => window.transactions.some((t) => t.files.includes("clear")));
  const transactions = await page.evaluate(() => window.transactions);

  const changingFiles = transactions.filter((t) => t.files.length > 0);
  const written = changingFiles.flatMap((t) => t.files);
  for (const file of ["put adatc.dat", "put adatc.ind", "delete adatc.ind.tmp", "clear"]) {
    assert.ok(written.includes(file), `${file} among ${written.join(", ")}`);
  }
  for (const t of changingFiles) {
    assert.equal(t.durability, "strict", `${t.files.join(", ")}: ${t.durability}`);
  }
  // The rest only read, or write the lease alone: no write went unseen.
  for (const t of transactions.filter((t) => t.files.length === 0)) {
    assert.ok(t.mode === "readonly" || t.lease, JSON.stringify(t));
  }
  assert.ok(transactions.some((t) => t.lease && t.files.length === 0), "the lease written");
  await web.close(page);
});

// The browser refusing to store a file (its transaction aborted, as when the
// site's storage is full) is a refused write: the program says so, and
// neither its table nor the stored files change.
test("a file the browser refuses to store: the change is refused and said, nothing changes", async () => {
  const cases = [
    { refuse: "adatc.dat", says: "A rekord nem került be: az adatfájl (adatc.dat) nem írható!" },
    {
      refuse: "adatc.ind.tmp",
      says: "Az indexfájl (adatc.ind) nem menthető, a változás elmaradt!",
    },
  ];
  for (const { refuse, says } of cases) {
    const page = await web.open("");
    await page.addInitScript(() => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (value, key) {
        const request = put.call(this, value, key);
        if (key === window.refused) this.transaction.abort();
        return request;
      };
    });
    await openStore(page);
    await add(page, "b", "xyz");
    const stored = await storedFiles(page);
    await page.evaluate((name) => (window.refused = name), refuse);

    await web.press(page, "1");
    await web.answer(page, "Azonosító (max 1 karakter):", "c");
    await web.answer(page, "Információ (max 3 karakter):", "cé");
    await web.waitForScreen(page, (text) => text.includes(says) && text.endsWith(menu));
    // The stored index as it was, and every record it lists; a record put in
    // a free slot before the index was refused may stay there, as on a disk.
    const now = await storedFiles(page);
    assert.deepEqual(now["adatc.ind"], stored["adatc.ind"], `${refuse}: the stored index`);
    assert.deepEqual(
      now["adatc.dat"].slice(0, stored["adatc.dat"].length),
      stored["adatc.dat"],
      `${refuse}: the stored records`,
    );
    assert.deepEqual(await listed(page), { count: 1, ids: ["b"] }, refuse);

    // Stored again once the browser takes it.
    await page.evaluate(() => (window.refused = null));
    await add(page, "c", "cé");
    await page.reload();
    await web.waitForScreen(page, menu);
    await page.locator("#terminal textarea").focus();
    assert.deepEqual(await listed(page), { count: 2, ids: ["b", "c"] }, refuse);
    await web.close(page);
  }
});
