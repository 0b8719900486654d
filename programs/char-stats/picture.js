// char-stats' picture beside its terminal (its program.txt names it,
// picture:): each byte of the line counted in turn, the counts as bars in
// byte order; then the table of pairs written from the lowest byte up, which
// is what the program prints. From the program's steps only
// (web/player/player.js says how).

// The player's modules (web/player/), beside the picture in the build.
import { article, Az } from "./words.js";

// A byte as the program's terminal shows it (Windows-1250), a blank as ␣.
const decoder = new TextDecoder("windows-1250");
const shown = (b) => (b === 32 ? "␣" : b < 32 || b === 127 ? `\\x${b.toString(16).padStart(2, "0")}` : decoder.decode(Uint8Array.of(b)));

export const picture = {
  takes: ["tally", "pair"],
  texts: {
    hu: {
      title: "A jelek darabszáma",
      counted: (n) => `eddig ${n} jel számolva`,
      pairs: "a kiírt párok",
      tally: (i, c, n) => `${Az(i)} ${i}. jel: ${c}, ${article(n)} ${n}. előfordulása.`,
      pair: (k, c, n) => `${Az(k)} ${k}. pár: ${c}, ${n} db.`,
    },
    en: {
      title: "The characters counted",
      counted: (n) => `${n} characters counted`,
      pairs: "the pairs printed",
      tally: (i, c, n) => `Character ${i} is ${c}: ${n === 1 ? "seen for the first time" : `seen ${n} times now`}.`,
      pair: (k, c, n) => `Pair ${k}: ${c}, ${n} times.`,
    },
  },

  start() {
    return { counts: new Map(), counted: 0, pairs: [], lit: -1 };
  },

  apply(state, step) {
    if (step.kind === "tally") {
      state.counts.set(step.a, step.b);
      state.counted = step.c + 1;
      state.lit = step.a;
    } else {
      state.pairs[step.a] = { byte: step.b, count: step.c };
      state.lit = step.b;
    }
  },

  draw(state, step, t) {
    const out = [];
    const bytes = [...state.counts.keys()].sort((a, b) => a - b);
    const most = Math.max(1, ...state.counts.values());
    const width = 360;
    const gap = Math.min(28, (width - 20) / Math.max(bytes.length, 1));
    const base = 150;
    const tall = 110;
    const paired = new Set(state.pairs.map((p) => p.byte));
    out.push(`<text x="10" y="16" class="caption">${t.counted(state.counted)}</text>`);
    out.push('<g data-bars="">');
    bytes.forEach((b, i) => {
      const n = state.counts.get(b);
      const h = (n / most) * tall;
      const x = 10 + i * gap;
      const kind = b === state.lit ? "changed" : paired.has(b) ? "done" : "cell";
      out.push(
        `<g class="${kind}" data-byte="${b}" data-count="${n}">` +
          `<rect x="${x}" y="${base - h}" width="${gap - 3}" height="${h}" rx="2"/>` +
          `<text x="${x + gap / 2 - 1.5}" y="${base - h - 4}" class="index">${n}</text>` +
          `<text x="${x + gap / 2 - 1.5}" y="${base + 16}" class="index">${shown(b)}</text></g>`,
      );
    });
    out.push("</g>");
    out.push(`<line x1="6" y1="${base}" x2="${width - 6}" y2="${base}" class="edge"/>`);
    const listed = state.pairs.map((p) => `${p.byte}:${p.count}`).join(" ");
    out.push(`<text x="10" y="${base + 40}" class="caption" data-pairs="${listed}">${t.pairs}: ` +
      `${state.pairs.map((p) => `${shown(p.byte)} ${p.count}`).join(", ")}</text>`);
    return { width, height: base + 52, body: out.join("") };
  },

  say(state, step, t) {
    if (step.kind === "tally") return t.tally(step.c + 1, shown(step.a), step.b);
    return t.pair(step.a + 1, shown(step.b), step.c);
  },
};
