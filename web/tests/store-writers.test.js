// One writer of indexed-store's files at a time: where Web Locks are denied
// (a sandboxed frame) or missing (a page not served securely), and when a
// run is dropped for another in the middle of a slow save. A run that lost
// the folder writes nothing more.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const web = require("./browser.js");

before(web.start);
after(web.stop);

const { menu, openStore, restartStore, add, listed, storedFiles } = web.store;
const refused = "Az adatfájlokat egy másik program használja!";
const notStored = "A rekord nem került be: az adatfájl (adatc.dat) nem írható!";

// Starts an addition and waits until its answers are sent: the program is
// then storing the record.
async function startAdding(page, id, info) {
  await web.press(page, "1");
  await web.answer(page, "Azonosító (max 1 karakter):", id);
  await web.answer(page, "Információ (max 3 karakter):", info);
}

// The count and the live ids the stored index holds.
function storedIndex(stored) {
  const ind = stored["adatc.ind"];
  const count = ind[4];
  const ids = [];
  for (let i = 1; i <= count; ++i) ids.push(String.fromCharCode(ind[8 * i]));
  return { count, ids };
}

test("in a sandboxed frame, where Web Locks and storage are denied, the store and the other programs run", async () => {
  const page = await web.open("");
  // The list sets its terminal up once idle: that done, its page is ours to replace.
  await page.waitForFunction(() => document.querySelector("#terminal .xterm") !== null);
  const frameFor = async (program) => {
    await page.setContent(
      `<iframe sandbox="allow-scripts" width="1000" height="800" src="${web.base()}?program=${program}"></iframe>`,
    );
    const frame = page.frames()[1];
    await frame.waitForFunction(() => typeof window.screenText === "function");
    return frame;
  };
  const frameScreen = async (frame, wanted) => {
    await frame.waitForFunction((w) => window.screenText().trimEnd().endsWith(w), wanted, {
      timeout: 15000,
    });
  };

  const store = await frameFor("indexed-store");
  await frameScreen(store, menu);
  assert.match(await store.locator("#files").innerText(), /nem ad tárhelyet/);
  await store.locator("#terminal textarea").focus();
  await web.press(page, "1");
  await frameScreen(store, "Azonosító (max 1 karakter):");
  await web.type(page, "b");
  await web.press(page, "Enter");
  await frameScreen(store, "Információ (max 3 karakter):");
  await web.type(page, "xyz");
  await web.press(page, "Enter");
  await frameScreen(store, `xyz\n\n${menu}`);
  // The view follows the files kept for the page's lifetime.
  await store.waitForFunction(() => document.querySelectorAll("#files table").length === 2);

  const other = await frameFor("base-convert");
  await frameScreen(other, "A konvertálandó pozitív egész szám:");
  await web.close(page);
});

test("without Web Locks, a lease keeps one store at a time, and a run whose lease lapsed writes nothing more", async () => {
  const first = await web.open("");
  // As a page served over plain HTTP from another address.
  await first.context().addInitScript(() => delete Navigator.prototype.locks);
  await openStore(first);
  assert.equal(await first.evaluate(() => navigator.locks), undefined);
  assert.match(await first.locator("#files").innerText(), /bérlet/);
  await add(first, "a", "egy");
  // A reload of the same tab takes its own lease again.
  await first.reload();
  await web.waitForScreen(first, menu);
  await first.locator("#terminal textarea").focus();

  const second = await first.context().newPage();
  await second.goto(`${web.base()}?program=indexed-store`);
  await web.waitForState(second, "ended");
  assert.equal(await web.screen(second), `${refused}\n${web.ended.hu}`);

  // The first tab left in the background: the browser freezes it, and its
  // lease lapses.
  const session = await first.context().newCDPSession(first);
  await session.send("Page.setWebLifecycleState", { state: "frozen" });
  await second.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open("site-files", 1);
        request.onsuccess = () => {
          const db = request.result;
          const transaction = db.transaction("files", "readwrite");
          const store = transaction.objectStore("files");
          const got = store.get(["lease"]);
          got.onsuccess = () => store.put({ ...got.result, until: 0 }, ["lease"]);
          transaction.oncomplete = () => {
            db.close();
            resolve();
          };
          transaction.onabort = () => reject(transaction.error);
        };
      }),
  );
  await restartStore(second);
  assert.deepEqual(await listed(second), { count: 1, ids: ["a"] });

  // The first tab's next change is refused and said; the second's is stored.
  await session.send("Page.setWebLifecycleState", { state: "active" });
  await startAdding(first, "c", "cé");
  await web.waitForScreen(first, (text) => text.includes(notStored) && text.endsWith(menu));
  await add(second, "b", "két");
  await web.press(first, "0");
  await web.waitForState(first, "ended");
  assert.deepEqual(storedIndex(await storedFiles(second)), { count: 2, ids: ["a", "b"] });
  await web.press(second, "0");
  await web.waitForState(second, "ended");
  await restartStore(first);
  assert.deepEqual(await listed(first), { count: 2, ids: ["a", "b"] });
  await second.close();
  await web.close(first);
});

test("Restart during a slow save: the new run starts once the save has settled, and the old one writes nothing more", async () => {
  const page = await web.open("");
  // A slow disk: the next `window.slow` transactions' completions are told 1.5 s late.
  await page.addInitScript(() => {
    const set = Object.getOwnPropertyDescriptor(IDBTransaction.prototype, "oncomplete").set;
    Object.defineProperty(IDBTransaction.prototype, "oncomplete", {
      set(handler) {
        if (!(window.slow > 0)) return set.call(this, handler);
        window.slow -= 1;
        set.call(this, (event) => setTimeout(() => handler(event), 1500));
      },
    });
  });
  await openStore(page);
  await add(page, "b", "xyz");
  // The record's save is slow.
  await page.evaluate(() => (window.slow = 1));
  await startAdding(page, "c", "cé");
  const restarted = Date.now();
  await page.locator("#restart").click();
  await web.waitForScreen(page, menu, 20000);
  const waited = Date.now() - restarted;
  assert.ok(waited >= 1000, `the new run started ${waited} ms after Restart`);
  await page.locator("#terminal textarea").focus();
  // The dropped run never saved the index that names c, nor anything else:
  // well past when it would have, had it gone on, the storage is as the new run read it.
  assert.deepEqual(await listed(page), { count: 1, ids: ["b"] });
  await page.waitForTimeout(3000);
  assert.deepEqual(storedIndex(await storedFiles(page)), { count: 1, ids: ["b"] });
  await add(page, "d", "dé");
  const stored = await storedFiles(page);
  assert.deepEqual(storedIndex(stored), { count: 2, ids: ["b", "d"] });
  assert.deepEqual(await listed(page), { count: 2, ids: ["b", "d"] });
  await web.close(page);
});

test("Enter at once after the store ended: the new run waits until the ended one has given the folder back", async () => {
  const page = await web.open("");
  // A lock manager slow to give a lock back: once `window.slowRelease` is
  // set, a released lock is freed 1.5 s late.
  await page.addInitScript(() => {
    const request = LockManager.prototype.request;
    LockManager.prototype.request = function (name, options, callback) {
      return request.call(this, name, options, (lock) => {
        const held = callback(lock);
        if (lock === null || !window.slowRelease) return held;
        return Promise.resolve(held).then((value) => new Promise((resolve) => setTimeout(() => resolve(value), 1500)));
      });
    };
  });
  await openStore(page);
  await page.evaluate(() => (window.slowRelease = true));
  await add(page, "a", "egy");
  // Ended by Ctrl-C: the run's lock is then given back by the page alone.
  await web.press(page, "Control+C");
  await web.waitForState(page, "ended");
  await web.press(page, "Enter");
  await web.waitForScreen(page, (text) => text.endsWith(menu) || text.includes(refused));
  assert.ok(!(await web.screen(page)).includes(refused), "the new run found the folder held");
  await page.locator("#terminal textarea").focus();
  assert.deepEqual(await listed(page), { count: 1, ids: ["a"] });
  await web.close(page);
});
