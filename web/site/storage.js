// The programs' folder, kept in the browser's storage for the site (IndexedDB):
// one database, a file's bytes under its name. A program's file or folder
// sent to the disk (fsync, console/files_web.cpp) is stored here, each in a
// transaction of its own with strict durability, and the program goes on only
// once the browser says it is complete: so a change the program has
// acknowledged outlasts a reload or a killed browser. A folder's lock (flock)
// is a Web Lock named after the folder, so one program at a time uses it in
// all the site's tabs; the lock goes when the program ends or its tab does.
//
// Each tab runs its programs in its own memory: when a program takes the
// folder's lock, the folder is made what the storage holds, since another
// tab may have changed it since.
"use strict";

const SiteFolder = (() => {
  const FOLDER = "/home/web_user";  // the one folder kept: the programs' home
  const DATABASE = "site-files";
  const FILES = "files";
  const listeners = [];
  const stored = new Map();  // what the storage holds, as last read or written here
  // Another tab that stores or clears files says so, and this one reads them again.
  const news = typeof BroadcastChannel === "function" ? new BroadcastChannel(DATABASE) : null;

  let database = null;  // a promise of the database, or of null where the browser refuses one

  function openDatabase() {
    if (database === null) {
      database = new Promise((resolve) => {
        let request;
        try {
          request = indexedDB.open(DATABASE, 1);
        } catch {
          resolve(null);  // no storage at all (a sandboxed frame)
          return;
        }
        request.onupgradeneeded = () => request.result.createObjectStore(FILES);
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => resolve(null);
        request.onblocked = () => resolve(null);
      });
    }
    return database;
  }

  // A transaction's end: true once it is complete, false when it failed.
  function completed(transaction) {
    return new Promise((resolve) => {
      transaction.oncomplete = () => resolve(true);
      transaction.onerror = () => resolve(false);
      transaction.onabort = () => resolve(false);
    });
  }

  function changed(tell) {
    for (const listener of listeners) listener(new Map(stored));
    if (tell && news) news.postMessage("changed");
  }

  // Whether the files last beyond the page: false where the browser keeps no
  // storage for it (then they last as long as the page, as before).
  async function lasting() {
    return (await openDatabase()) !== null;
  }

  // Every file stored, read in one transaction.
  async function read() {
    const db = await openDatabase();
    if (db === null) return new Map(stored);
    const transaction = db.transaction(FILES, "readonly");
    const files = transaction.objectStore(FILES);
    const keys = files.getAllKeys();
    const values = files.getAll();
    if (!(await completed(transaction))) throw new Error("the stored files cannot be read");
    stored.clear();
    keys.result.forEach((name, i) => stored.set(name, new Uint8Array(values.result[i])));
    changed(false);
    return new Map(stored);
  }

  // Stores `files` (a map of name to bytes) of `folder`; with `whole`, they
  // are all of it, and any other file stored goes, in the same transaction.
  // True once the browser has stored them durably.
  async function keep(folder, files, whole) {
    const db = await openDatabase();
    if (folder !== FOLDER) return true;  // never kept: it lasts as long as the run
    if (db === null) {
      if (whole) stored.clear();
      for (const [name, bytes] of files) stored.set(name, bytes.slice());
      changed(false);
      return true;
    }
    let transaction;
    try {
      transaction = db.transaction(FILES, "readwrite", { durability: "strict" });
      const store = transaction.objectStore(FILES);
      for (const [name, bytes] of files) store.put(bytes, name);
      if (whole) {
        const names = store.getAllKeys();
        names.onsuccess = () => {
          for (const name of names.result) if (!files.has(name)) store.delete(name);
        };
      }
    } catch (error) {
      console.warn("storing the files failed:", error);
      return false;
    }
    if (!(await completed(transaction))) return false;
    if (whole) stored.clear();
    for (const [name, bytes] of files) stored.set(name, bytes.slice());
    changed(true);
    return true;
  }

  // Takes the lock named after `path` ("exclusive" or "shared"); without
  // `wait`, only if nobody holds it. A promise of the lock's release (a
  // function whose promise is kept once it is given back), or of null.
  function lock(path, mode, wait) {
    if (!navigator.locks) {
      // No Web Locks (a page not served securely): this tab cannot know of the others.
      return Promise.resolve(() => Promise.resolve());
    }
    return new Promise((resolve, reject) => {
      let giveBack;
      const held = new Promise((resolveHeld) => (giveBack = resolveHeld));
      const released = navigator.locks.request(
        `folder:${path}`,
        { mode, ifAvailable: !wait },
        (granted) => {
          if (granted === null) {
            resolve(null);
            return undefined;
          }
          resolve(() => {
            giveBack();
            return released.catch(() => {});
          });
          return held;
        },
      );
      released.catch(reject);
    });
  }

  // The folder of a program's file system made what the storage holds.
  async function restore(FS) {
    if (!(await lasting())) return;
    const files = await read();
    for (const name of FS.readdir(FOLDER)) {
      const path = `${FOLDER}/${name}`;
      if (FS.isFile(FS.stat(path).mode) && !files.has(name)) FS.unlink(path);
    }
    for (const [name, bytes] of files) FS.writeFile(`${FOLDER}/${name}`, bytes);
  }

  // What the page gives a run for its files (Module.host.keep and .lock):
  // the locks it takes, given back by release() when it ends.
  function forRun(run) {
    const locks = new Map();  // path → release
    return {
      keep,
      async lock(path, how, wait) {
        if (how === "unlock") {
          const release = locks.get(path);
          locks.delete(path);
          if (release) await release();
          return true;
        }
        if (locks.has(path)) return true;  // flock again on a lock held: kept as it is
        const release = await lock(path, how, wait);
        if (release === null) return false;
        locks.set(path, release);
        if (path === FOLDER) {
          try {
            await restore(run.module.FS);
          } catch (error) {
            console.warn("the stored files could not be restored:", error);
          }
        }
        return true;
      },
      // Every lock given back; kept once they are.
      release() {
        const all = [...locks.values()].map((release) => release());
        locks.clear();
        return Promise.all(all);
      },
    };
  }

  // Every file of the folder removed from the storage, if no program uses the
  // folder: true when done, false when one does (in this tab or another),
  // null when the storage refused.
  async function clear() {
    const release = await lock(FOLDER, "exclusive", false);
    if (release === null) return false;
    try {
      const db = await openDatabase();
      if (db === null) {
        stored.clear();
        changed(false);
        return true;
      }
      const transaction = db.transaction(FILES, "readwrite", { durability: "strict" });
      transaction.objectStore(FILES).clear();
      if (!(await completed(transaction))) return null;
      stored.clear();
      changed(true);
      return true;
    } finally {
      await release();
    }
  }

  if (news) news.onmessage = () => read().catch(() => {});

  return {
    FOLDER,
    lasting,
    read,
    forRun,
    clear,
    // listener(files) after every change seen, files a map of name to bytes.
    onChange: (listener) => listeners.push(listener),
  };
})();
