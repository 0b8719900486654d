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
// tab may have changed it since. Only what was read whole is the folder: a
// read that fails, or a stored value that cannot be a file, stops the run
// before it starts, and nothing stored is touched.
//
// One writer at a time, even where Web Locks are missing (a page served
// over plain HTTP from another address) or denied: a run that takes the
// folder also takes a lease stored beside the files, with a token one higher
// than the last, and every write checks that token inside its own
// transaction. A run that lost the lease (dropped for another run, or a
// background tab whose lease lapsed while the browser held back its timers)
// has each later write refused, whatever its timing.

export const SiteFolder = (() => {
  const FOLDER = "/home/web_user";  // the one folder kept: the programs' home
  const DATABASE = "site-files";
  const VERSION = 1;
  const FILES = "files";
  // The most a stored file may hold to be handed to a program (and to the
  // byte view): the store's files are 30 and 48 bytes; more is not a file of
  // this page, and a value of any size must not eat the tab's memory.
  const LARGEST = 1 << 20;
  // The lease's key: not a string, so never a file's name.
  const LEASE = ["lease"];
  // Where no Web Lock guards the folder, a lease lapses unless its run
  // renews it: a tab closed without giving it back holds the folder no longer.
  const LEASE_MS = 10000;
  // Who holds a lease: this tab, the same after a reload (its session's).
  const TAB = (() => {
    const made = `${Date.now()}-${Math.random().toString(36).slice(2)}`;
    try {
      const kept = sessionStorage.getItem("site-files-tab");
      if (kept) return kept;
      sessionStorage.setItem("site-files-tab", made);
    } catch {
      // No session storage: a tab of its own all the same.
    }
    return made;
  })();
  const listeners = [];
  // What the storage holds, as last read or written here: the files a
  // program may have, and what keeps the rest from being one.
  const seen = {
    lasting: true,  // false where the browser gives the page no storage
    known: true,  // false when the last read failed: what is stored is not known
    files: new Map(),  // name → bytes
    unusable: new Map(),  // name → bytes, stored but too long to be handed over
    foreign: [],  // keys that cannot name a file of the folder, shown as text
    problems: [],  // why the stored files cannot be the folder: { kind, name, detail, size }
    unkept: false,  // the browser would not promise to keep the storage
    leased: !navigator.locks,  // one store at a time by the lease alone
  };
  // Another tab that stores or clears files says so, and this one reads them again.
  const news = typeof BroadcastChannel === "function" ? new BroadcastChannel(DATABASE) : null;

  // A promise of { db, problem }: db null with no problem where the browser
  // gives no storage at all; kept only while it is open and usable.
  let database = null;
  let opened = null;  // the database once open

  function forget(db) {
    if (opened !== db) return;
    opened = null;
    database = null;
  }

  function openDatabase() {
    if (database !== null) return database;
    const opening = new Promise((resolve) => {
      let request;
      try {
        request = indexedDB.open(DATABASE, VERSION);
      } catch {
        resolve({ db: null, problem: null });  // no storage at all (a sandboxed frame)
        return;
      }
      request.onupgradeneeded = () => request.result.createObjectStore(FILES);
      request.onsuccess = () => {
        const db = request.result;
        if (!db.objectStoreNames.contains(FILES)) {
          db.close();
          resolve({ db: null, problem: { kind: "noStore" } });
          return;
        }
        // Another page of the site upgrading the database, or the storage
        // cleared: this connection is done, the next use opens another.
        db.onversionchange = () => {
          db.close();
          forget(db);
        };
        db.onclose = () => {
          forget(db);
          readAgain(5);
        };
        opened = db;
        resolve({ db, problem: null });
      };
      request.onerror = (event) => {
        event.preventDefault();
        const name = request.error ? request.error.name : "Error";
        const problem = name === "VersionError" ? { kind: "newer" } : { kind: "open", detail: name };
        resolve({ db: null, problem });
      };
    });
    const asked = opening.then((opened) => {
      // A refusal is asked again next time: it may have been passing.
      if (opened.problem !== null && database === asked) database = null;
      return opened;
    });
    database = asked;
    return asked;
  }

  // A transaction's end: null once it is complete, else the error's name.
  function completed(transaction) {
    return new Promise((resolve) => {
      transaction.oncomplete = () => resolve(null);
      transaction.onerror = (event) => event.preventDefault();
      transaction.onabort = () => resolve(transaction.error ? transaction.error.name : "AbortError");
    });
  }

  // Listeners told of a change; an error of theirs is theirs, never the storage's.
  function changed(tell) {
    for (const listener of listeners) {
      try {
        listener(seen);
      } catch (error) {
        console.error(error);
      }
    }
    if (tell && news) news.postMessage("changed");
  }

  // Whether a stored key can name a file of the folder.
  function fileName(key) {
    return (
      typeof key === "string" &&
      key !== "" &&
      key !== "." &&
      key !== ".." &&
      !/[/\0]/.test(key) &&
      new TextEncoder().encode(key).length <= 255
    );
  }

  function typeOf(value) {
    if (value === null || typeof value !== "object") return String(value === null ? null : typeof value);
    return value.constructor ? value.constructor.name : "object";
  }

  // A read that failed: the connection is not trusted again (it may have
  // been closed under it), the next look opens another.
  function unread(db, why) {
    forget(db);
    try {
      db.close();
    } catch {
      // closed already
    }
    return { problems: [{ kind: "read", detail: why }] };
  }

  // Every key and value stored, read in one transaction and checked before
  // anything is made of them: { files, unusable, foreign, problems }. With
  // `leasing` ({ webLocked }), a run's start: the same transaction takes the
  // lease when all was read well and no other run's lease holds, and `token`
  // is then the run's (else null), so that a start that fails leaves the
  // storage as it was.
  async function readFrom(db, leasing) {
    let transaction;
    const read = { files: new Map(), unusable: new Map(), foreign: [], problems: [], token: null };
    try {
      transaction = db.transaction(FILES, leasing ? "readwrite" : "readonly");
      const files = transaction.objectStore(FILES);
      const lease = leasing ? files.get(LEASE) : null;
      const keys = files.getAllKeys();
      const values = files.getAll();
      values.onsuccess = () => {
        check(read, keys.result, values.result);
        if (!leasing || read.problems.length > 0) return;
        const held = lease.result;
        const free = leasing.webLocked || !held || held.until < Date.now() || held.tab === TAB;
        if (!free) return;
        read.token = (held ? held.token : 0) + 1;
        const until = leasing.webLocked ? Infinity : Date.now() + LEASE_MS;
        try {
          files.put({ token: read.token, tab: TAB, until }, LEASE);
        } catch {
          read.token = null;  // the transaction ended already: it failed
        }
      };
    } catch (error) {
      return unread(db, error.name);
    }
    const failed = await completed(transaction);
    if (failed !== null) return unread(db, failed);
    return read;
  }

  function check(read, keys, values) {
    keys.forEach((key, i) => {
      const value = values[i];
      if (indexedDB.cmp(key, LEASE) === 0) return;
      if (!fileName(key)) {
        read.foreign.push(typeof key === "string" ? JSON.stringify(key) : String(key));
      } else if (!(value instanceof Uint8Array)) {
        read.problems.push({ kind: "notBytes", name: key, detail: typeOf(value) });
      } else if (value.length > LARGEST) {
        read.problems.push({ kind: "tooBig", name: key, size: value.length });
        read.unusable.set(key, value);
      } else {
        read.files.set(key, value);
      }
    });
  }

  // What was read made what is seen; the listeners told. A read that failed
  // leaves nothing seen: what was seen before may be stored no longer.
  function show(read, lasting) {
    seen.lasting = lasting;
    seen.problems = read.problems;
    seen.known = read.files !== undefined;
    seen.files = read.files || new Map();
    seen.unusable = read.unusable || new Map();
    seen.foreign = read.foreign || [];
    changed(false);
  }

  // Every file stored, read afresh (for the view); what is seen then.
  async function read() {
    const opened = await openDatabase();
    if (opened.problem !== null) {
      show({ problems: [opened.problem] }, true);
    } else if (opened.db === null) {
      // No storage: the files kept in memory are all there is.
      show({ files: seen.files, unusable: new Map(), foreign: [], problems: [] }, false);
    } else {
      show(await readFrom(opened.db), true);
    }
    return seen;
  }

  // Read again after the storage was closed under the page (cleared in the
  // browser's settings, say): it may refuse an open while it deletes.
  async function readAgain(tries) {
    const now = await read().catch(() => null);
    const failed = now === null || now.problems.some((p) => p.kind === "open" || p.kind === "read");
    if (failed && tries > 1) setTimeout(() => readAgain(tries - 1), 300);
  }

  // Asked once, at the first change stored: a browser short of space may
  // otherwise remove the site's storage without a word.
  let asked = false;
  async function askToKeep() {
    if (asked) return;
    asked = true;
    const storage = navigator.storage;
    if (!storage || typeof storage.persist !== "function") return;
    try {
      if (typeof storage.persisted === "function" && (await storage.persisted())) return;
      if (await storage.persist()) return;
    } catch {
      // Not given either.
    }
    seen.unkept = true;
    changed(false);
  }

  // Stores `files` (a map of name to bytes) in `db`; with `whole`, they are
  // all the folder holds, and each of `known` (the names the run has had)
  // that is not among them goes, in the same transaction. A key the run
  // never had is left as it is. Only while the lease's token is `token`,
  // checked in the same transaction. True once the browser has stored them
  // durably.
  async function keepIn(db, files, whole, known, token) {
    let transaction;
    try {
      transaction = db.transaction(FILES, "readwrite", { durability: "strict" });
      const store = transaction.objectStore(FILES);
      const lease = store.get(LEASE);
      lease.onsuccess = () => {
        if (!lease.result || lease.result.token !== token) {
          transaction.abort();  // another run holds the folder now
          return;
        }
        for (const [name, bytes] of files) store.put(bytes, name);
        if (whole) {
          for (const name of known) if (!files.has(name)) store.delete(name);
        }
      };
    } catch (error) {
      console.warn("storing the files failed:", error);
      return false;
    }
    if ((await completed(transaction)) !== null) return false;
    if (whole) for (const name of known) if (!files.has(name)) seen.files.delete(name);
    for (const [name, bytes] of files) seen.files.set(name, bytes.slice());
    changed(true);
    askToKeep();
    return true;
  }

  // Kept in memory only, where the browser gives no storage.
  function keepInMemory(files, whole) {
    if (whole) seen.files.clear();
    for (const [name, bytes] of files) seen.files.set(name, bytes.slice());
    changed(false);
    return true;
  }

  // Takes the Web Lock named after `path` ("exclusive" or "shared"); without
  // `wait`, only if nobody holds it. A promise of { release, held }: release
  // a function whose promise is kept once the lock is given back, held false
  // where the page has no Web Locks (then only the lease guards the folder);
  // or of null when another holds the lock.
  function lock(path, mode, wait) {
    const none = { release: () => Promise.resolve(), held: false };
    // No Web Locks: a page not served securely.
    if (!navigator.locks) return Promise.resolve(none);
    return new Promise((resolve) => {
      let giveBack;
      let granted = false;
      const held = new Promise((resolveHeld) => (giveBack = resolveHeld));
      let released;
      try {
        released = navigator.locks.request(`folder:${path}`, { mode, ifAvailable: !wait }, (lock) => {
          if (lock === null) {
            resolve(null);
            return undefined;
          }
          granted = true;
          resolve({
            release: () => {
              giveBack();
              return released.catch(() => {});
            },
            held: true,
          });
          return held;
        });
      } catch {
        released = Promise.reject(new Error("no Web Locks"));
      }
      // Denied in this context (a sandboxed frame): as if there were none.
      released.catch(() => {
        if (!granted) {
          seen.leased = true;
          resolve(none);
        }
      });
    });
  }

  // The lease renewed (`until` set) or given back (`until` null) while its
  // token is `token`; false when another run holds it, it lapsed, or the
  // storage refused.
  // The lease's own writes need not wait for the disk: after a crash its
  // holder is gone, and a token taken again is nobody else's.
  async function leaseAgain(db, token, until) {
    let transaction;
    let ours = false;
    try {
      transaction = db.transaction(FILES, "readwrite", { durability: "relaxed" });
      const store = transaction.objectStore(FILES);
      const got = store.get(LEASE);
      got.onsuccess = () => {
        if (!got.result || got.result.token !== token) return;
        // A lease that lapsed is lost, even if nobody took it yet: the next
        // run to start may take it at any moment.
        if (until !== null && got.result.until < Date.now()) return;
        ours = true;
        if (until === null) store.delete(LEASE);
        else store.put({ ...got.result, until }, LEASE);
      };
    } catch {
      return false;
    }
    return (await completed(transaction)) === null && ours;
  }

  // The folder of a program's file system made what `read` found; the
  // problems that kept it from being made.
  function restore(FS, read) {
    try {
      for (const name of FS.readdir(FOLDER)) {
        const path = `${FOLDER}/${name}`;
        if (FS.isFile(FS.stat(path).mode) && !read.files.has(name)) FS.unlink(path);
      }
      for (const [name, bytes] of read.files) FS.writeFile(`${FOLDER}/${name}`, bytes);
    } catch (error) {
      return [{ kind: "folder", detail: error.name || String(error) }];
    }
    return [];
  }

  // What the page gives a run for its files (Module.host.keep and .lock):
  // the locks it takes, given back by release() when it ends. When the
  // stored files cannot be its folder, `notStarted(problems)` is told, the
  // lock given back, and the run never resumed.
  function forRun(run, notStarted) {
    const locks = new Map();  // path → release
    let db = null;  // the run's connection, from its first look at the storage
    const known = new Set();  // the names the run's folder has had
    let token = null;  // the run's lease, while it holds the folder
    let renewing = null;  // the lease's renewal, where no Web Lock holds the folder
    let pending = Promise.resolve();  // the run's last storage request, settled
    let dropped = false;  // given up: its requests never answered again
    const never = () => new Promise(() => {});
    const NOT_STARTED = {};  // a lock's answer: the run is stopped, never answered

    // The lease, where no Web Lock holds the folder, renewed until it is lost.
    function renew(from) {
      renewing = setInterval(() => {
        leaseAgain(from, token, Date.now() + LEASE_MS).then((ours) => {
          if (!ours) clearInterval(renewing);
        });
      }, LEASE_MS / 3);
    }

    // A request of the run: answered only while the run is not dropped.
    async function request(made) {
      if (dropped) return never();
      const answer = made();
      pending = answer.catch(() => {});
      const result = await answer;
      return dropped || result === NOT_STARTED ? never() : result;
    }

    // Where the run's files go: null where the browser gives no storage.
    async function connection() {
      if (db === null) {
        const opened = await openDatabase();
        if (opened.problem !== null) return opened;
        db = opened.db;
      }
      return { db, problem: null };
    }

    return {
      keep: (folder, files, whole) =>
        request(async () => {
          if (folder !== FOLDER) return true;  // never kept: it lasts as long as the run
          const { db: to, problem } = await connection();
          if (problem !== null) return false;
          if (to === null) return keepInMemory(files, whole);
          for (const name of files.keys()) known.add(name);
          return keepIn(to, files, whole, known, token);
        }),
      lock: (path, how, wait) => request(() => folderLock(path, how, wait)),
      // Every lock given back, once the run's last storage request has
      // settled; the run is never answered again. Kept once they are.
      async release() {
        dropped = true;
        await pending;
        await giveLeaseBack();
        const all = [...locks.values()].map((release) => release());
        locks.clear();
        return Promise.all(all);
      },
    };

    async function folderLock(path, how, wait) {
      if (how === "unlock") {
        const release = locks.get(path);
        locks.delete(path);
        if (path === FOLDER) await giveLeaseBack();
        if (release) await release();
        return true;
      }
      if (locks.has(path)) return true;  // flock again on a lock held: kept as it is
      for (;;) {
        const taken = await lock(path, how, wait);
        if (taken === null) return false;
        locks.set(path, taken.release);
        if (path !== FOLDER) return true;
        const problems = await takeFolder(taken.held);
        if (problems !== null && problems.length === 0) return true;
        locks.delete(path);
        await giveLeaseBack();
        await taken.release();
        if (problems !== null) {
          notStarted(problems);
          return NOT_STARTED;
        }
        // Another tab's run holds the lease: as another's lock.
        if (!wait) return false;
        await new Promise((resolve) => setTimeout(resolve, 1000));
      }
    }

    // The folder made what the storage holds, under the run's lease: the
    // problems that kept it from being made, or null while another run's
    // lease holds.
    async function takeFolder(webLocked) {
      const { db: from, problem } = await connection();
      if (problem !== null) {
        show({ problems: [problem] }, true);
        return [problem];
      }
      if (from === null) return [];  // no storage: the files last as long as the page
      const found = await readFrom(from, { webLocked });
      if (found.problems.length === 0 && found.token === null) return null;
      token = found.token;
      if (token !== null && !webLocked) renew(from);
      if (found.problems.length === 0) found.problems = restore(run.module.FS, found);
      show(found, true);
      if (found.problems.length > 0) return found.problems;
      for (const name of found.files.keys()) known.add(name);
      return [];
    }

    async function giveLeaseBack() {
      clearInterval(renewing);
      if (token !== null && db !== null) await leaseAgain(db, token, null);
      token = null;
    }
  }

  // Every file of the folder removed from the storage, if no program uses the
  // folder: true when done, false when one does (in this tab or another),
  // null when the storage refused.
  async function clear() {
    const taken = await lock(FOLDER, "exclusive", false);
    if (taken === null) return false;
    try {
      const { db, problem } = await openDatabase();
      if (problem !== null) return null;
      if (db === null) {
        seen.files.clear();
        changed(false);
        return true;
      }
      let transaction;
      let busy = false;
      try {
        transaction = db.transaction(FILES, "readwrite", { durability: "strict" });
        const store = transaction.objectStore(FILES);
        const got = store.get(LEASE);
        got.onsuccess = () => {
          // A run's lease that holds: a store runs (in a tab the Web Lock does not reach).
          const lease = got.result;
          if (!taken.held && lease && lease.until >= Date.now()) {
            busy = true;
            transaction.abort();
          } else {
            store.clear();
          }
        };
      } catch {
        return null;
      }
      if ((await completed(transaction)) !== null) return busy ? false : null;
      show({ files: new Map(), unusable: new Map(), foreign: [], problems: [] }, true);
      if (news) news.postMessage("changed");
      return true;
    } finally {
      await taken.release();
    }
  }

  // Read again for those who show the files (a page that shows none never opens the storage).
  const again = () => {
    if (listeners.length > 0) read().catch(() => {});
  };
  if (news) news.onmessage = again;
  // Back to the page: what is stored may have changed meanwhile in a way no
  // tab announced (the browser's own tools, a tab of another page).
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "visible") again();
  });

  return {
    FOLDER,
    LARGEST,
    read,
    forRun,
    clear,
    // listener(seen) after every change seen: { lasting, files, unusable,
    // foreign, problems, unkept }, not to be changed.
    onChange: (listener) => listeners.push(listener),
  };
})();
