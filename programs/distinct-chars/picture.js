// distinct-chars' picture beside its terminal (its program.txt names it,
// picture:): the line's bytes checked one by one, the first of 128 or more
// refused; then each byte seen for the first time, a bar of it in byte
// order, their number the answer. From the program's steps only
// (web/player/player.js says how).

// The player's modules (web/player/), beside the picture in the build.
import { Az } from "./words.js";

const decoder = new TextDecoder("windows-1250");
const shown = (b) => (b === 32 ? "␣" : b < 32 || b === 127 ? `\\x${b.toString(16).padStart(2, "0")}` : decoder.decode(Uint8Array.of(b)));

export const picture = {
  takes: ["check", "tally"],
  texts: {
    hu: {
      title: "A különböző karakterek",
      line: "a sor",
      seen: (n) => `különböző: ${n}`,
      refused: "nem megfelelő sztring",
      ok: (i, c) => `${Az(i)} ${i}. bájt, ${c}, 128 alatti: rendben.`,
      bad: (i, b) => `${Az(i)} ${i}. bájt ${b}, nem 128 alatti: a sztring nem megfelelő.`,
      tally: (i, c, n) => `${Az(i)} ${i}. helyen először fordul elő ${c}: eddig ${n} különböző.`,
    },
    en: {
      title: "The distinct characters",
      line: "the line",
      seen: (n) => `distinct: ${n}`,
      refused: "refused",
      ok: (i, c) => `Byte ${i}, ${c}, is below 128: it fits.`,
      bad: (i, b) => `Byte ${i} is ${b}, not below 128: the line is refused.`,
      tally: (i, c, n) => `At place ${i}, ${c} for the first time: ${n} distinct so far.`,
    },
  },

  start() {
    return { line: [], refused: -1, seen: [], lit: -1 };
  },

  apply(state, step) {
    if (step.kind === "check") {
      state.line[step.a] = step.c;
      if (step.b === 0) state.refused = step.a;
      state.lit = step.a;
    } else {
      state.seen.push(step.a);
      state.lit = step.c;
    }
  },

  draw(state, step, t) {
    const out = [];
    const n = state.line.length;
    const cell = Math.min(24, 340 / Math.max(n, 1));
    out.push(`<text x="10" y="14" class="caption">${t.line}</text>`);
    out.push('<g data-line="">');
    for (let i = 0; i < n; ++i) {
      const x = 10 + i * cell;
      const kind = i === state.refused ? "fail" : i === state.lit ? "changed" : "cell";
      out.push(
        `<g class="${kind}" data-place="${i}"><rect x="${x}" y="22" width="${cell - 2}" height="24" rx="2"/>` +
          `<text x="${x + cell / 2 - 1}" y="39" class="value small">${shown(state.line[i])}</text></g>`,
      );
    }
    out.push("</g>");
    const bytes = [...state.seen].sort((a, b) => a - b);
    const gap = Math.min(24, 340 / Math.max(bytes.length, 1));
    const newest = state.seen[state.seen.length - 1];
    out.push(`<text x="10" y="78" class="caption">${t.seen(state.seen.length)}</text>`);
    out.push(`<g data-seen="${bytes.join(" ")}" data-count="${state.seen.length}" data-refused="${state.refused >= 0 ? 1 : 0}">`);
    bytes.forEach((b, i) => {
      const x = 10 + i * gap;
      const kind = step !== null && step.kind === "tally" && b === newest ? "changed" : "done";
      out.push(
        `<g class="${kind}" data-byte="${b}"><rect x="${x}" y="88" width="${gap - 3}" height="40" rx="2"/>` +
          `<text x="${x + gap / 2 - 1.5}" y="144" class="index">${shown(b)}</text></g>`,
      );
    });
    out.push("</g>");
    if (state.refused >= 0) out.push(`<text x="10" y="${172}" class="sinking fail">${t.refused}</text>`);
    return { width: 360, height: 180, body: out.join("") };
  },

  say(state, step, t) {
    if (step.kind === "check") return step.b === 1 ? t.ok(step.a + 1, shown(step.c)) : t.bad(step.a + 1, step.c);
    return t.tally(step.c + 1, shown(step.a), state.seen.length);
  },
};
