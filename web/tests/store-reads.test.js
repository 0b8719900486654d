// indexed-store's files read from the browser's storage: only what was read
// whole, and could be a file, is the store. A read the browser fails, a value
// that cannot be a file, a database this page does not know: the store is
// not started, the page says why in its own language, and nothing stored
// changes; once the trouble has passed, the store lists what it last said.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const web = require("./browser.js");

before(web.start);
after(web.stop);

const { menu, openStore, restartStore, add, listed, storedFiles } = web.store;

// The two files as the store writes them for `records` ([id, info]) in slots
// 0, 1, ...: the data file's 6-byte slots, and the index sorted by id, its
// count first and the free slots after the live entries.
function storeBytes(records) {
  const text = (s, width) => [...Buffer.from(s, "latin1"), ...Array(width - s.length).fill(0)];
  const int32 = (n) => [n & 0xff, (n >> 8) & 0xff, (n >> 16) & 0xff, (n >> 24) & 0xff];
  const dat = records.flatMap(([id, info]) => [...text(id, 2), ...text(info, 4)]);
  const live = records.map(([id], slot) => [id, slot]).sort(([a], [b]) => (a < b ? -1 : 1));
  const entries = [[" ", live.length], ...live];
  for (let slot = records.length; slot < 5; ++slot) entries.push([" ", slot]);
  const ind = entries.flatMap(([id, slot]) => [...text(id, 2), 0, 0, ...int32(slot)]);
  return { dat, ind };
}

const two = storeBytes([
  ["b", "xyz"],
  ["a", "egy"],
]);

// Puts `entries` ([key, value]) into the site's storage from the page, as
// another page of the site could: a value { bytes, size } is that many bytes
// (the rest zeros), any other value is stored as it is.
function seed(page, entries) {
  return page.evaluate(
    (entries) =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open("site-files", 1);
        request.onupgradeneeded = () => request.result.createObjectStore("files");
        request.onerror = () => reject(request.error);
        request.onsuccess = () => {
          const db = request.result;
          const transaction = db.transaction("files", "readwrite");
          for (const [key, value] of entries) {
            let stored = value;
            if (value && value.bytes) {
              stored = new Uint8Array(value.size || value.bytes.length);
              stored.set(value.bytes);
            }
            transaction.objectStore("files").put(stored, key);
          }
          transaction.oncomplete = () => {
            db.close();
            resolve();
          };
          transaction.onabort = () => reject(transaction.error);
        };
      }),
    entries,
  );
}

// The page of a store not started: its state, and what the files view says.
async function notStartedSays(page) {
  await web.waitForState(page, "notStarted");
  return page.locator("#files-problem").innerText();
}

async function retry(page) {
  await page.locator("#files-retry").click();
  await web.waitForScreen(page, menu);
  await page.locator("#terminal textarea").focus();
}

// Each read the page asks of the storage at a start, failed in turn as a
// browser fails it (set from the test through window.fault, and put back by
// clearing it).
const readFaults = () => {
  const open = IDBFactory.prototype.open;
  IDBFactory.prototype.open = function (...args) {
    if (window.fault !== "open") return open.apply(this, args);
    // The disk full, or the profile's quota spent, as the site's storage is opened.
    const request = { error: new DOMException("Quota exceeded.", "QuotaExceededError") };
    setTimeout(() => request.onerror({ target: request, preventDefault() {} }));
    return request;
  };
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (...args) {
    // The connection closed under the page (the storage deleted, the browser shutting it).
    if (window.fault === "closed") this.close();
    return transaction.apply(this, args);
  };
  const getAll = IDBObjectStore.prototype.getAll;
  IDBObjectStore.prototype.getAll = function (...args) {
    const request = getAll.apply(this, args);
    // The read itself aborted.
    if (window.fault === "getAll") this.transaction.abort();
    // Both read, and the transaction aborted before it completes.
    if (window.fault === "complete") request.addEventListener("success", () => this.transaction.abort());
    return request;
  };
};

test("each read of a start failed in turn: the page says why, changes nothing, and a retry lists the records", async () => {
  const cases = [
    { fault: "open", locale: "hu-HU", says: /nem nyitotta meg a webhely tárhelyét \(QuotaExceededError\)/ },
    { fault: "closed", locale: "en-GB", says: /did not read the stored files \(InvalidStateError\)/ },
    { fault: "getAll", locale: "hu-HU", says: /nem olvasta be a tárolt fájlokat \(AbortError\)/ },
    { fault: "complete", locale: "hu-HU", says: /nem olvasta be a tárolt fájlokat \(AbortError\)/ },
  ];
  for (const { fault, locale, says } of cases) {
    const page = await web.open("", { locale });
    // The storage seen from another page of the site, which nothing fails.
    const probe = await page.context().newPage();
    await probe.goto(web.base());
    await page.addInitScript(readFaults);
    await page.addInitScript((fault) => (window.fault = fault), fault);
    await seed(probe, [
      ["adatc.dat", { bytes: two.dat }],
      ["adatc.ind", { bytes: two.ind }],
    ]);
    const stored = await storedFiles(probe);
    await page.goto(`${web.base()}?program=indexed-store`);
    const text = await notStartedSays(page);
    assert.match(text, says, fault);
    assert.match(text, locale === "en-GB" ? /nothing stored was changed/ : /semmi sem változott/, fault);
    assert.equal(await web.screen(page), "", `${fault}: the program wrote nothing`);
    assert.deepEqual(await storedFiles(probe), stored, `${fault}: the stored files`);

    await page.evaluate(() => (window.fault = null));
    await retry(page);
    assert.deepEqual(await listed(page), { count: 2, ids: ["a", "b"] }, fault);
    assert.equal(await page.locator("#files-problem").innerText(), "", `${fault}: the problem is gone`);
    // The store goes on storing.
    await add(page, "c", "há");
    await web.press(page, "0");
    await web.waitForState(page, "ended");
    const now = await storedFiles(probe);
    assert.equal(now["adatc.ind"][4], 3, `${fault}: the stored count`);
    await web.close(page);
  }
});

test("a stored value that cannot be a file: said, nothing changed, the page stays quick; clearing it starts afresh", async () => {
  const cases = [
    // Once, a number the page made 3 GB of bytes of.
    { value: 3e9, says: /adatc\.dat nem egy fájl bájtjaiként van tárolva \(hanem: number\)/ },
    { value: "xyz", says: /adatc\.dat nem egy fájl bájtjaiként van tárolva \(hanem: string\)/ },
    // One byte over what a program is handed, its records first.
    {
      value: { bytes: two.dat, size: (1 << 20) + 1 },
      says: /adatc\.dat 1048577 bájt: több, mint amennyit az oldal egy programnak átad/,
      download: true,
    },
  ];
  for (const { value, says, download } of cases) {
    const page = await web.open("");
    await seed(page, [
      ["adatc.dat", value],
      ["adatc.ind", { bytes: two.ind }],
    ]);
    const stored = await storedFiles(page);
    const started = Date.now();
    await page.goto(`${web.base()}?program=indexed-store`);
    assert.match(await notStartedSays(page), says);
    assert.ok(Date.now() - started < 10000, `said in ${Date.now() - started} ms`);
    assert.match(await page.locator('#files .file[data-name="adatc.dat"]').innerText(), says);
    assert.deepEqual(await storedFiles(page), stored);
    // Restart reads again, and is stopped again.
    await page.locator("#restart").click();
    await web.waitForState(page, "notStarted");
    assert.deepEqual(await storedFiles(page), stored);
    const button = page.locator('#files .file[data-name="adatc.dat"] button.download');
    if (download) {
      const [file] = await Promise.all([page.waitForEvent("download"), button.click()]);
      const bytes = require("node:fs").readFileSync(await file.path());
      assert.equal(bytes.length, (1 << 20) + 1, "downloaded whole");
    } else {
      assert.ok(await button.isDisabled(), "nothing to download");
    }
    await web.close(page);
  }

  // Cleared knowingly, the store starts empty.
  const page = await web.open("", { locale: "en-GB" });
  await seed(page, [["adatc.dat", 3e9]]);
  await page.goto(`${web.base()}?program=indexed-store`);
  await notStartedSays(page);
  page.on("dialog", (dialog) => dialog.accept());
  await page.locator("#files-clear").click();
  await page.waitForFunction(() => /Both files deleted/.test(document.querySelector("#files").innerText));
  assert.deepEqual(await storedFiles(page), {});
  assert.equal(await page.locator("#files-problem").innerText(), "", "the problem is gone");
  await restartStore(page);
  assert.deepEqual(await listed(page), { count: 0, ids: [] });
  await web.close(page);
});

test("a data file of 1 MiB starts as on a disk; the view shows 64 rows of it and says how many it leaves out", async () => {
  const page = await web.open("", { locale: "en-GB" });
  await seed(page, [
    ["adatc.dat", { bytes: two.dat, size: 1 << 20 }],
    ["adatc.ind", { bytes: two.ind }],
  ]);
  await openStore(page);
  const folder = await page.evaluate(() => pageState.run.module.FS.readFile("/home/web_user/adatc.dat").length);
  assert.equal(folder, 1 << 20, "the data file in the program's folder");
  const view = page.locator('#files .file[data-name="adatc.dat"]');
  assert.equal(await view.locator("tbody tr").count(), 64);
  // 174763 rows of 6 bytes hold the 1048576 bytes, the last one short.
  assert.match(await view.innerText(), /174699 more rows not shown/);
  await add(page, "c", "há");
  const stored = await storedFiles(page);
  assert.equal(stored["adatc.dat"].length, 1 << 20);
  assert.equal(stored["adatc.ind"][4], 3);
  await web.close(page);
});

test("a key that cannot name a file is said and left stored; the store starts from its two files", async () => {
  const page = await web.open("", { locale: "en-GB" });
  await seed(page, [
    ["adatc.dat", { bytes: two.dat }],
    ["adatc.ind", { bytes: two.ind }],
    ["0/x", { bytes: [1, 2, 3] }],
    [".", 7],
  ]);
  await openStore(page);
  assert.match(
    await page.locator("#files-foreign").innerText(),
    /cannot name a file in this folder.*: "0\/x", "\."|: "\.", "0\/x"/,
  );
  assert.deepEqual(await listed(page), { count: 2, ids: ["a", "b"] });
  // An addition, and leaving (the index saved with the folder): neither key goes.
  await add(page, "c", "há");
  await web.press(page, "0");
  await web.waitForState(page, "ended");
  const stored = await storedFiles(page);
  assert.deepEqual(stored["0/x"], [1, 2, 3]);
  assert.deepEqual(stored["."], { type: "number", value: "7" });
  assert.deepEqual(Object.keys(stored).sort(), [".", "0/x", "adatc.dat", "adatc.ind"]);
  await restartStore(page);
  assert.deepEqual(await listed(page), { count: 3, ids: ["a", "b", "c"] });
  await web.close(page);
});

test("a database this page does not know: what happened is said, and nothing is changed", async () => {
  // Another page of the site, newer, upgrades the database while the store runs.
  const page = await web.open("", { locale: "en-GB" });
  await openStore(page);
  await add(page, "b", "xyz");
  await page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open("site-files", 2);
        request.onupgradeneeded = () => request.result.createObjectStore("newer");
        request.onsuccess = () => {
          request.result.close();
          resolve();
        };
        request.onerror = () => reject(request.error);
        request.onblocked = () => reject(new Error("the page held the database back"));
      }),
  );
  const stored = await storedFiles(page);
  // The run's next change is refused and said: its storage is gone from under it.
  await web.press(page, "1");
  await web.answer(page, "Azonosító (max 1 karakter):", "c");
  await web.answer(page, "Információ (max 3 karakter):", "cé");
  await web.waitForScreen(page, (text) => text.includes("nem került be") && text.endsWith(menu));
  await page.locator("#restart").click();
  const text = await notStartedSays(page);
  assert.match(text, /set up by a newer version of this page/);
  assert.doesNotMatch(await page.locator("#files").innerText(), /gives this page no storage/);
  assert.deepEqual(await storedFiles(page), stored);
  await web.close(page);

  // A database of this version without the page's object store.
  const other = await web.open("");
  await other.evaluate(
    () =>
      new Promise((resolve) => {
        const request = indexedDB.open("site-files", 1);
        request.onsuccess = () => {
          request.result.close();
          resolve();
        };
      }),
  );
  await other.goto(`${web.base()}?program=indexed-store`);
  assert.match(await notStartedSays(other), /nem olyan, amilyet ez az oldal ismer/);
  await web.close(other);
});

test("storage cleared while the page is open: the view follows, and Restart starts from what is stored", async () => {
  const page = await web.open("");
  await openStore(page);
  await add(page, "b", "xyz");
  await web.press(page, "0");
  await web.waitForState(page, "ended");
  await page.locator("#restart").click();
  await web.waitForScreen(page, menu);
  const session = await page.context().newCDPSession(page);
  await session.send("Storage.clearDataForOrigin", {
    origin: new URL(web.base()).origin,
    storageTypes: "indexeddb",
  });
  await page.waitForFunction(() => document.querySelectorAll("#files table").length === 0);
  // The run's next change is refused and said: what it was started from is gone.
  await page.locator("#terminal textarea").focus();
  await web.press(page, "1");
  await web.answer(page, "Azonosító (max 1 karakter):", "c");
  await web.answer(page, "Információ (max 3 karakter):", "cé");
  await web.waitForScreen(page, (text) => text.includes("nem került be") && text.endsWith(menu));
  assert.deepEqual(await storedFiles(page), {});
  await restartStore(page);
  assert.deepEqual(await listed(page), { count: 0, ids: [] });
  await web.close(page);
});

test("the browser asked to keep the storage at the first change stored, and a no said once", async () => {
  const cases = [
    { granted: false, says: /nem ígérte meg, hogy megtartja/ },
    { granted: true, says: /^$/ },
  ];
  for (const { granted, says } of cases) {
    const page = await web.open("");
    await page.addInitScript((granted) => {
      window.asked = 0;
      navigator.storage.persisted = async () => false;
      navigator.storage.persist = async () => {
        window.asked += 1;
        return granted;
      };
    }, granted);
    await openStore(page);
    assert.equal(await page.evaluate(() => window.asked), 0, "not asked before a change");
    await add(page, "b", "xyz");
    await page.waitForFunction(() => window.asked === 1);
    await add(page, "c", "cé");
    assert.equal(await page.evaluate(() => window.asked), 1, "asked once");
    assert.match(await page.locator("#files-unkept").innerText(), says);
    await web.close(page);
  }
});
