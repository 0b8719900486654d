// The store's two files as bytes, as `xxd` shows them at a terminal: adatc.dat
// a 6-byte slot a row, adatc.ind an 8-byte entry a row, the count's entry
// first; what the browser's storage holds (storage.js), so updated after each
// change the program has stored. Each file can be downloaded, and both
// cleared while no program uses them.
"use strict";

const StoreFiles = (() => {
  const TEXTS = {
    hu: {
      heading: "A tároló fájljai",
      lasting: "A böngésző tárolja őket ezen a webhelyen: újratöltés után is megmaradnak.",
      notLasting:
        "A böngésző nem ad tárhelyet ennek az oldalnak: a fájlok csak az oldal bezárásáig élnek.",
      missing: "(nincs még ilyen fájl)",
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
    },
    en: {
      heading: "The store's files",
      lasting: "Your browser keeps them for this site: they are still here after a reload.",
      notLasting:
        "Your browser gives this page no storage: the files last only until the page is closed.",
      missing: "(no such file yet)",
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
    },
  };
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

  // The view, made in `container`; `options.running()` says whether a
  // program of this tab runs (clearing waits until it ends), and
  // `options.cleared()` is told when the files are gone.
  function create(container, options) {
    let language = "hu";
    let files = new Map();
    let lasting = true;
    let said = null;  // the last answer to the clear button, until the next change

    const heading = element("h3", { id: "files-heading" });
    const note = element("p", { className: "hint" });
    const views = FILES.map((file) => ({ file, box: element("div", { className: "file" }) }));
    const clear = element("button", { type: "button", id: "files-clear" });
    const answer = element("p", { className: "hint", role: "status" });
    container.setAttribute("aria-labelledby", "files-heading");
    container.append(heading, note, ...views.map((v) => v.box), element("p", {}, clear), answer);

    function table(file, bytes, t) {
      const rows = [];
      // Entries past the count are free: their identifiers mean nothing.
      const count = file.kind === "entry" && bytes.length >= 8 ? int32(bytes.subarray(4, 8)) : 0;
      for (let at = 0; at < bytes.length; at += file.row) {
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
          element("td", { className: "offset" }, hex(at >> 8) + hex(at & 0xff)),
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
      return element("table", {}, element("thead", {}, head), element("tbody", {}, ...rows));
    }

    function download(name) {
      const bytes = files.get(name) || new Uint8Array(0);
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
      note.textContent = lasting ? t.lasting : t.notLasting;
      for (const { file, box } of views) {
        const bytes = files.get(file.name);
        const title = element("h4", {}, element("code", {}, file.name));
        if (bytes !== undefined) title.append(` · ${t.bytes(bytes.length)}`);
        const button = element("button", {
          type: "button",
          className: "download",
          textContent: t.download(file.name),
          disabled: bytes === undefined,
        });
        button.addEventListener("click", () => download(file.name));
        let body;
        if (bytes === undefined) body = element("p", { className: "hint" }, t.missing);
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

    SiteFolder.onChange((now) => {
      files = now;
      said = null;
      show();
    });
    SiteFolder.lasting().then((yes) => {
      lasting = yes;
      show();
    });
    SiteFolder.read().catch((error) => console.warn(error));
    show();

    return {
      showTexts(chosen) {
        language = chosen;
        show();
      },
    };
  }

  return { create };
})();
