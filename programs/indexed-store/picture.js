// indexed-store's picture beside its terminal (its program.txt names it,
// picture:): the index's six entries, the count first, then the live
// entries sorted by identifier and the spare ones, each pointing into the
// data file's five slots; the binary search's bounds narrowing, an insertion
// shifting entries, a deletion freeing a slot. Drawn from the program's
// steps only (web/player/player.js says how); the files' bytes stay below,
// in the store's own part of the page.

// The player's modules (web/player/), beside the picture in the build.
import { article, Az } from "./words.js";

const cp1250 = new TextDecoder("windows-1250");
const key = (byte) => (byte === 0 ? "" : cp1250.decode(Uint8Array.of(byte)));

export const picture = {
  takes: ["entry", "bounds", "insert", "freed", "renumber", "write"],
  texts: {
    hu: {
      title: "Az index és az adatfájl",
      index: "adatc.ind: az index",
      data: "adatc.dat: a rések",
      count: (n) => `elemek száma: ${n}`,
      spare: "szabad",
      slot: (s) => `${s}. rés`,
      search: "keresés",
      entry: (p) => `Az index ${article(p)} ${p}. helye beolvasva.`,
      bounds: (lo, hi, mid) => `Bináris keresés ${article(lo)} ${lo}–${hi}. helyek között; ${article(mid)} ${mid}. hellyel hasonlít.`,
      write: (slot, k) => `${Az(slot)} ${slot}. résbe kerül a(z) „${k}” rekord.`,
      insert: (p, slot, k) => `„${k}” ${article(p)} ${p}. helyre kerül az indexben (${slot}. rés); a mögötte levők egy hellyel hátrébb csúsznak.`,
      freed: (p, slot) => `${Az(p)} ${p}. hely törölve; ${article(slot)} ${slot}. rés szabad lett.`,
      renumber: (p, slot) => `Üres index: ${article(p)} ${p}. hely ${article(slot)} ${slot}. résre mutat.`,
    },
    en: {
      title: "The index and the data file",
      index: "adatc.ind: the index",
      data: "adatc.dat: the slots",
      count: (n) => `records: ${n}`,
      spare: "spare",
      slot: (s) => `slot ${s}`,
      search: "search",
      entry: (p) => `Index position ${p} read.`,
      bounds: (lo, hi, mid) => `Binary search between positions ${lo} and ${hi}; compares position ${mid}.`,
      write: (slot, k) => `Record “${k}” written to slot ${slot}.`,
      insert: (p, slot, k) => `“${k}” goes to index position ${p} (slot ${slot}); the entries after it move one down.`,
      freed: (p, slot) => `Position ${p} deleted; slot ${slot} is spare now.`,
      renumber: (p, slot) => `An empty index: position ${p} points to slot ${slot}.`,
    },
  },

  start() {
    return {
      n: 0,
      entries: Array.from({ length: 6 }, () => ({ slot: 0, key: 0 })),
      written: Array(5).fill(null),
      bounds: null,
      changed: [],
      shifted: [],
      slotChanged: -1,
    };
  },

  apply(state, step) {
    state.changed = [];
    state.shifted = [];
    state.slotChanged = -1;
    if (step.kind !== "bounds") state.bounds = null;
    const e = state.entries;
    switch (step.kind) {
      case "entry":
        if (step.a === 0) state.n = step.b;
        else if (step.a > 0 && step.a < 6) e[step.a] = { slot: step.b, key: step.c };
        break;
      case "bounds":
        state.bounds = { lo: step.a, hi: step.b, mid: step.c };
        break;
      case "write":
        if (step.a >= 0 && step.a < 5) state.written[step.a] = step.b;
        state.slotChanged = step.a;
        break;
      case "insert":
        for (let i = state.n; i >= step.a; --i) {
          e[i + 1] = e[i];
          state.shifted.push(i + 1);
        }
        e[step.a] = { slot: step.b, key: step.c };
        state.n += 1;
        state.changed = [step.a];
        break;
      case "freed": {
        const removed = e[step.a];
        for (let i = step.a + 1; i <= state.n; ++i) {
          e[i - 1] = e[i];
          state.shifted.push(i - 1);
        }
        e[state.n] = removed;
        state.changed = [state.n];
        state.n -= 1;
        state.slotChanged = step.b;
        break;
      }
      case "renumber":
        e[step.a] = { ...e[step.a], slot: step.b };
        state.changed = [step.a];
        break;
    }
  },

  draw(state, step, t) {
    const out = [];
    const row = 30;
    const top = 60;
    const ix = 20;
    const dx = 240;
    out.push(`<text x="${ix}" y="16" class="caption">${t.index}</text>`);
    out.push(`<text x="${dx}" y="16" class="caption">${t.data}</text>`);
    // Which slot holds which live record: the entries say, as the program's listing does.
    const holder = Array(5).fill(null);
    for (let p = 1; p <= state.n; ++p) {
      const s = state.entries[p].slot;
      if (s >= 0 && s < 5) holder[s] = p;
    }
    out.push('<g data-index="">');
    out.push(
      `<g class="cell" data-pos="0" data-count="${state.n}"><rect x="${ix}" y="${top - row - 4}" width="150" height="${row - 4}" rx="3"/>` +
        `<text x="${ix + 75}" y="${top - row + 14}" class="value">${t.count(state.n)}</text></g>`,
    );
    for (let p = 1; p <= 5; ++p) {
      const { slot, key: k } = state.entries[p];
      const live = p <= state.n;
      const y = top + (p - 1) * row;
      const kind = state.changed.includes(p) ? "changed" : state.bounds && p === state.bounds.mid ? "path" : live ? "cell" : "done";
      out.push(
        `<g class="${kind}" data-pos="${p}" data-live="${live ? 1 : 0}" data-key="${live ? key(k) : ""}" data-slot="${slot}">` +
          `<rect x="${ix}" y="${y}" width="150" height="${row - 4}" rx="3"/>` +
          `<text x="${ix - 8}" y="${y + 18}" class="index">${p}.</text>` +
          `<text x="${ix + 40}" y="${y + 18}" class="value">${live ? key(k) : t.spare}</text>` +
          `<text x="${ix + 112}" y="${y + 18}" class="value">→ ${slot}</text>` +
          (state.shifted.includes(p) ? `<text x="${ix + 142}" y="${y + 12}" class="index">↕</text>` : "") +
          "</g>",
      );
      if (live && slot >= 0 && slot < 5) {
        const sy = top + slot * row + 11;
        out.push(`<path d="M${ix + 150} ${y + 11}C${ix + 190} ${y + 11} ${dx - 40} ${sy} ${dx} ${sy}" class="edge link"/>`);
      }
    }
    out.push("</g>");
    if (state.bounds !== null) {
      const { lo, hi } = state.bounds;
      const y1 = top + (lo - 1) * row - 3;
      const y2 = top + hi * row - 1;
      out.push(`<path d="M${ix - 14} ${y1}h-4V${y2}h4" class="edge path"/>`);
      out.push(`<text x="${ix}" y="${top + 5 * row + 14}" class="caption">${t.search}: ${lo}–${hi}</text>`);
    }
    out.push('<g data-slots="">');
    for (let s = 0; s < 5; ++s) {
      const y = top + s * row;
      const p = holder[s];
      const shown = p !== null ? key(state.entries[p].key) : "";
      const kind = s === state.slotChanged ? "changed" : p !== null ? "cell" : "done";
      out.push(
        `<g class="${kind}" data-slot="${s}" data-key="${shown}">` +
          `<rect x="${dx}" y="${y}" width="100" height="${row - 4}" rx="3"/>` +
          `<text x="${dx + 50}" y="${y + 18}" class="value">${p !== null ? shown : t.spare}</text>` +
          `<text x="${dx + 108}" y="${y + 18}" class="index">${s}</text></g>`,
      );
    }
    out.push("</g>");
    return { width: 360, height: top + 5 * row + 24, body: out.join("") };
  },

  say(state, step, t) {
    switch (step.kind) {
      case "entry": return t.entry(step.a);
      case "bounds": return t.bounds(step.a, step.b, step.c);
      case "write": return t.write(step.a, key(step.b));
      case "insert": return t.insert(step.a, step.b, key(step.c));
      case "freed": return t.freed(step.a, step.b);
      default: return t.renumber(step.a, step.b);
    }
  },
};
