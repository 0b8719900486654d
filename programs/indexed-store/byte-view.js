// The store's part of the page (its program.txt names it, page:), under its
// terminal: the store's two files as bytes, as `xxd` shows them at a
// terminal: adatc.dat a 6-byte slot a row, adatc.ind an 8-byte entry a row,
// the count's entry first; what the browser's storage holds (the page's
// storage.js), so updated after each change the program has stored. Each file
// can be downloaded, and both cleared while no program uses them. A module,
// as the page's own are: its make() is what the page makes a part with
// (web/site/page.js says what it is given).

const TEXTS = {
  hu: {
    heading: "A tároló fájljai",
    lasting: "A böngésző tárolja őket ezen a webhelyen: újratöltés után is megmaradnak.",
    notLasting:
      "A böngésző nem ad tárhelyet ennek az oldalnak: a fájlok csak az oldal bezárásáig élnek.",
    missing: "(nincs még ilyen fájl)",
    unknown: "(most nem olvasható)",
    empty: "(üres fájl)",
    bytes: (n) => `${n} bájt`,
    slot: "rés",
    entry: "elem",
    offset: "hely",
    hex: "bájtok",
    text: "szöveg",
    meaning: "jelentés",
    count: (n) => `elemek száma: ${n}`,
    free: (slot) => `szabad, Poz: ${slot}`,
    entryMeaning: (id, slot) => `Az: ${id}, Poz: ${slot}`,
    recordMeaning: (id, info) => `Az: ${id}, Inf: ${info}`,
    beyond: "(a 48 bájton túl)",
    download: (name) => `${name} letöltése`,
    clear: "Mindkettő törlése",
    confirm: "Törli mindkét fájlt, minden rekorddal együtt?",
    cleared: "Mindkét fájl törölve.",
    busy: "A tárolót egy program használja (itt vagy egy másik lapon): előbb ki kell lépni belőle (0).",
    failed: "A böngésző nem törölte a fájlokat.",
    more: (rows) => `… további ${rows} sor nem látszik: a letöltött fájlban megvan mind.`,
    notStarted: "A tároló nem indult el, és a tárolt fájlokon semmi sem változott:",
    problem: {
      open: (p) => `A böngésző nem nyitotta meg a webhely tárhelyét (${p.detail}).`,
      read: (p) => `A böngésző nem olvasta be a tárolt fájlokat (${p.detail}).`,
      newer: () =>
        "A webhely tárhelyét az oldal egy újabb változata hozta létre, ezt ez a változat nem " +
        "tudja olvasni. Az oldal újratöltése hozza az újabbat.",
      noStore: () =>
        "A webhely tárhelye nem olyan, amilyet ez az oldal ismer (nincs benne „files” tároló).",
      notBytes: (p) => `A(z) ${p.name} nem egy fájl bájtjaiként van tárolva (hanem: ${p.detail}).`,
      tooBig: (p) =>
        `A(z) ${p.name} ${p.size} bájt: több, mint amennyit az oldal egy programnak átad ` +
        `(1 MiB, ${LARGEST} bájt).`,
      folder: (p) => `A tárolt fájlok nem kerültek a program mappájába (${p.detail}).`,
    },
    whatNow:
      "Újra lehet próbálni; le lehet tölteni, ami tárolva van; vagy törölni mindkét fájlt " +
      "(Mindkettő törlése), és üres tárolóval kezdeni.",
    retry: "Újrapróbálás",
    leased:
      "Itt az oldal nem kap Web Locks zárat (nem biztonságos kapcsolaton érkezett), ezért az " +
      "egyszerre egy tárolót a tárhelyen őrzött bérlet biztosítja: egy sokáig háttérben hagyott " +
      "lap elveszítheti, és akkor a következő változtatása elmarad, amit a program jelez.",
    foreign: (keys) =>
      `A webhely tárhelyén ez is van, de nem lehet fájl neve ebben a mappában, ezért a program ` +
      `nem kapja meg, és érintetlen marad: ${keys.join(", ")}.`,
    unkept:
      "A böngésző nem ígérte meg, hogy megtartja ezeket a fájlokat: ha kevés a hely, " +
      "törölheti őket. A letöltött fájlokból megmarad egy másolat.",
  },
  en: {
    heading: "The store's files",
    lasting: "Your browser keeps them for this site: they are still here after a reload.",
    notLasting:
      "Your browser gives this page no storage: the files last only until the page is closed.",
    missing: "(no such file yet)",
    unknown: "(cannot be read now)",
    empty: "(empty file)",
    bytes: (n) => `${n} bytes`,
    slot: "slot",
    entry: "entry",
    offset: "offset",
    hex: "bytes",
    text: "text",
    meaning: "meaning",
    count: (n) => `count: ${n}`,
    free: (slot) => `free, Poz: ${slot}`,
    entryMeaning: (id, slot) => `Az: ${id}, Poz: ${slot}`,
    recordMeaning: (id, info) => `Az: ${id}, Inf: ${info}`,
    beyond: "(past the 48 bytes)",
    download: (name) => `Download ${name}`,
    clear: "Clear both",
    confirm: "Delete both files, and every record with them?",
    cleared: "Both files deleted.",
    busy: "A program is using the store (here or in another tab): leave it first (0).",
    failed: "The browser did not delete the files.",
    more: (rows) => `… ${rows} more rows not shown: the downloaded file has them all.`,
    notStarted: "The store was not started, and nothing stored was changed:",
    problem: {
      open: (p) => `The browser did not open the site's storage (${p.detail}).`,
      read: (p) => `The browser did not read the stored files (${p.detail}).`,
      newer: () =>
        "The site's storage was set up by a newer version of this page, which this one " +
        "cannot read. Reloading the page brings the newer version.",
      noStore: () =>
        'The site\'s storage is not one this page knows (it has no "files" store).',
      notBytes: (p) => `${p.name} is stored as something other than a file's bytes (${p.detail}).`,
      tooBig: (p) =>
        `${p.name} is ${p.size} bytes: more than the page hands a program ` +
        `(1 MiB, ${LARGEST} bytes).`,
      folder: (p) => `The stored files could not be put into the program's folder (${p.detail}).`,
    },
    whatNow:
      "You can try again, download what is stored, or delete both files " +
      "(Clear both) and start with an empty store.",
    retry: "Try again",
    leased:
      "This page has no Web Locks here (it was not served securely), so one store at a time " +
      "is kept by a lease in the storage: a tab left long in the background may lose it, and " +
      "its next change is then refused, as the program says.",
    foreign: (keys) =>
      `The site's storage also holds keys that cannot name a file in this folder, so the ` +
      `program does not get them, and they are left as they are: ${keys.join(", ")}.`,
    unkept:
      "The browser did not promise to keep these files: when it runs short of space it may " +
      "remove them. Downloading them keeps a copy.",
  },
};
// The most the folder hands a program, as the page's storage says (options.folder).
let LARGEST = 0;
// The rows shown of a file: the store's are 5 and 6; a longer file is
// shown in part, and said to be.
const ROWS = 64;
const FILES = [
  { name: "adatc.dat", row: 6, kind: "slot" },
  { name: "adatc.ind", row: 8, kind: "entry" },
];

const hex = (byte) => byte.toString(16).padStart(2, "0");
// Printable ASCII as itself, anything else as a dot, as xxd does.
const shown = (byte) => (byte >= 0x20 && byte < 0x7f ? String.fromCharCode(byte) : ".");
// A text field: its bytes up to the zero byte (Windows-1250 above 127).
const decoder = new TextDecoder("windows-1250");
function field(bytes) {
  const end = bytes.indexOf(0);
  return JSON.stringify(decoder.decode(end < 0 ? bytes : bytes.subarray(0, end)));
}
const int32 = (bytes) => new DataView(bytes.buffer, bytes.byteOffset, 4).getInt32(0, true);

function element(tag, properties = {}, ...children) {
  const made = Object.assign(document.createElement(tag), properties);
  made.append(...children);
  return made;
}

// The view, made in a section of its own in `part`: `options.folder` is the
// page's storage of the folder (web/site/storage.js), `options.running()`
// says whether a program of this tab runs (clearing waits until it ends),
// `options.cleared()` is told when the files are gone, and `options.retry()`
// starts the store again after it was not started.
export function make(part, options) {
  const SiteFolder = options.folder;
  LARGEST = SiteFolder.LARGEST;
  let language = "hu";
  let seen = {
    lasting: true,
    known: true,
    files: new Map(),
    unusable: new Map(),
    foreign: [],
    problems: [],
  };
  let notStarted = false;  // the last start of the store was stopped by `seen.problems`
  let said = null;  // the last answer to the clear button, until the next change

  const heading = element("h3", { id: "files-heading" });
  const note = element("p", { className: "hint" });
  const trouble = element("div", { id: "files-problem", role: "alert" });
  const retry = element("button", { type: "button", id: "files-retry" });
  const foreign = element("p", { className: "hint", id: "files-foreign" });
  const unkept = element("p", { className: "hint", id: "files-unkept" });
  const views = FILES.map((file) => ({ file, box: element("div", { className: "file" }) }));
  const clear = element("button", { type: "button", id: "files-clear" });
  const answer = element("p", { className: "hint", role: "status" });
  const container = element("section", { id: "files", className: "files" });
  part.append(container);
  container.setAttribute("aria-labelledby", "files-heading");
  container.append(heading, note, trouble, foreign, unkept, ...views.map((v) => v.box));
  container.append(element("p", {}, clear), answer);

  function table(file, bytes, t) {
    const rows = [];
    // Entries past the count are free: their identifiers mean nothing.
    const count = file.kind === "entry" && bytes.length >= 8 ? int32(bytes.subarray(4, 8)) : 0;
    const end = Math.min(bytes.length, ROWS * file.row);
    for (let at = 0; at < end; at += file.row) {
      const row = bytes.subarray(at, Math.min(at + file.row, bytes.length));
      const number = at / file.row;
      let meaning = "";
      if (row.length === file.row) {
        if (file.kind === "slot") {
          meaning = t.recordMeaning(field(row.subarray(0, 2)), field(row.subarray(2, 6)));
        } else if (number === 0) {
          meaning = t.count(int32(row.subarray(4, 8)));
        } else if (number <= count && number < 6) {
          meaning = t.entryMeaning(field(row.subarray(0, 2)), int32(row.subarray(4, 8)));
        } else if (number < 6) {
          meaning = t.free(int32(row.subarray(4, 8)));
        } else {
          meaning = t.beyond;
        }
      }
      const tr = element(
        "tr",
        {},
        element("th", { scope: "row" }, String(number)),
        element("td", { className: "offset" }, at.toString(16).padStart(4, "0")),
        element("td", { className: "hex" }, Array.from(row, hex).join(" ")),
        element("td", { className: "text" }, Array.from(row, shown).join("")),
        element("td", { className: "meaning" }, meaning),
      );
      // The count's entry, first in the index file, is not an entry of a record.
      if (file.kind === "entry" && number === 0) tr.className = "count";
      rows.push(tr);
    }
    const head = element(
      "tr",
      {},
      ...[
        [t[file.kind], ""],
        [t.offset, "offset"],
        [t.hex, "hex"],
        [t.text, "text"],
        [t.meaning, "meaning"],
      ].map(([h, className]) => element("th", { scope: "col", className }, h)),
    );
    const made = element("table", {}, element("thead", {}, head), element("tbody", {}, ...rows));
    if (end === bytes.length) return made;
    const left = Math.ceil((bytes.length - end) / file.row);
    return element("div", {}, made, element("p", { className: "hint more" }, t.more(left)));
  }

  // What is stored under `name`, when it is a file's bytes (perhaps too long to be used).
  const storedBytes = (name) => seen.files.get(name) || seen.unusable.get(name);

  function download(name) {
    const bytes = storedBytes(name) || new Uint8Array(0);
    const link = element("a", {
      href: URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" })),
      download: name,
    });
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }

  function show() {
    const t = TEXTS[language];
    heading.textContent = t.heading;
    note.textContent = seen.lasting ? t.lasting : t.notLasting;
    trouble.replaceChildren();
    if (seen.problems.length > 0) {
      if (notStarted) trouble.append(element("p", {}, t.notStarted));
      const items = seen.problems.map((p) => element("li", {}, t.problem[p.kind](p)));
      trouble.append(element("ul", {}, ...items));
      retry.textContent = t.retry;
      trouble.append(element("p", {}, t.whatNow), element("p", {}, retry));
    }
    foreign.textContent = seen.foreign.length > 0 ? t.foreign(seen.foreign) : "";
    unkept.textContent = [seen.unkept ? t.unkept : "", seen.lasting && seen.leased ? t.leased : ""]
      .filter((said) => said !== "")
      .join(" ");
    for (const { file, box } of views) {
      const bytes = seen.files.get(file.name);
      const problem = seen.problems.find((p) => p.name === file.name);
      const title = element("h4", {}, element("code", {}, file.name));
      if (bytes !== undefined) title.append(` · ${t.bytes(bytes.length)}`);
      const button = element("button", {
        type: "button",
        className: "download",
        textContent: t.download(file.name),
        disabled: storedBytes(file.name) === undefined,
      });
      button.addEventListener("click", () => download(file.name));
      let body;
      if (problem) body = element("p", { className: "hint" }, t.problem[problem.kind](problem));
      else if (!seen.known) body = element("p", { className: "hint" }, t.unknown);
      else if (bytes === undefined) body = element("p", { className: "hint" }, t.missing);
      else if (bytes.length === 0) body = element("p", { className: "hint" }, t.empty);
      else body = element("div", { className: "bytes" }, table(file, bytes, t));
      box.replaceChildren(title, body, element("p", {}, button));
      box.dataset.name = file.name;
    }
    clear.textContent = t.clear;
    answer.textContent = said === null ? "" : t[said];
  }

  clear.addEventListener("click", async () => {
    if (options.running()) {
      said = "busy";
      show();
      return;
    }
    if (!confirm(TEXTS[language].confirm)) return;
    const done = await SiteFolder.clear();
    said = done === true ? "cleared" : done === false ? "busy" : "failed";
    if (done === true) options.cleared();
    show();
  });

  retry.addEventListener("click", () => options.retry());

  SiteFolder.onChange((now) => {
    seen = now;
    if (seen.problems.length === 0) notStarted = false;
    said = null;
    show();
  });
  SiteFolder.read().catch((error) => console.warn(error));
  show();

  return {
    showTexts(chosen) {
      language = chosen;
      show();
    },
    // The store's last start stopped by what the storage holds (shown here).
    notStarted() {
      notStarted = true;
      show();
    },
  };
}

