// monotone-check's picture beside its terminal (its program.txt names it,
// picture:): the values read, in order, as a line going up or down from
// each to the next; each fall marked, the first one most. From the
// program's steps only (web/player/player.js says how).

// The player's modules (web/player/), beside the picture in the build.
import { article, Az } from "./words.js";
import { real, printed } from "./reals.js";

export const picture = {
  takes: ["real", "fall"],
  texts: {
    hu: {
      title: "Sehol sem csökken?",
      values: (n) => `${n} adat`,
      rising: "eddig sehol sem csökken",
      fell: (k) => `először ${article(k)} ${k}. adatnál csökken`,
      real: (k, v) => `${Az(k)} ${k}. adat ${v}.`,
      fall: (k, first) => `${Az(k)} ${k}. adat kisebb az előzőnél: ${first ? "az első csökkenés" : "ismét csökken"}.`,
    },
    en: {
      title: "Never decreasing?",
      values: (n) => `${n} values`,
      rising: "never decreasing so far",
      fell: (k) => `first falls at value ${k}`,
      real: (k, v) => `Value ${k} is ${v}.`,
      fall: (k, first) => `Value ${k} is below the one before: ${first ? "the first fall" : "a fall again"}.`,
    },
  },

  start() {
    return { values: [], falls: [], lit: -1 };
  },

  apply(state, step) {
    state.lit = step.a;
    if (step.kind === "real") state.values[step.a] = step.b;
    else state.falls.push(step.a);
  },

  draw(state, step, t) {
    const out = [];
    const n = state.values.length;
    const xs = state.values.map(real).filter(Number.isFinite);
    let low = Math.min(...xs, 0);
    let high = Math.max(...xs, 0);
    if (high - low < 1e-30) high = low + 1;
    const gap = Math.min(40, 300 / Math.max(n - 1, 1));
    const x = (k) => 40 + k * gap;
    const y = (v) => 130 - ((Math.min(Math.max(v, low), high) - low) / (high - low)) * 100;
    const falls = new Set(state.falls);
    out.push(`<text x="10" y="16" class="caption">${t.values(n)}</text>`);
    out.push(`<line x1="34" y1="${y(0)}" x2="350" y2="${y(0)}" class="axis"/>`);
    out.push(`<text x="28" y="${y(0) + 4}" class="index" text-anchor="end">0</text>`);
    for (let k = 1; k < n; ++k) {
      out.push(
        `<line x1="${x(k - 1)}" y1="${y(real(state.values[k - 1]))}" x2="${x(k)}" y2="${y(real(state.values[k]))}" ` +
          `class="${falls.has(k) ? "fall" : "plot"}"/>`,
      );
    }
    const first = state.falls.length > 0 ? state.falls[0] : -1;
    out.push(`<g data-values="" data-monotone="${first < 0 ? 1 : 0}" data-first-fall="${first + 1}">`);
    state.values.forEach((bits, k) => {
      const kind = k === first ? "fail" : k === state.lit ? "changed" : falls.has(k) ? "fail" : "cell";
      out.push(
        `<g class="${kind}" data-place="${k + 1}"><circle cx="${x(k)}" cy="${y(real(bits))}" r="${k === first ? 7 : 5}"/>` +
          `<text x="${x(k)}" y="152" class="index">${k + 1}</text></g>`,
      );
    });
    out.push("</g>");
    if (n > 0) {
      out.push(`<text x="10" y="174" class="${first < 0 ? "sinking" : "sinking fail"}">${first < 0 ? t.rising : t.fell(first + 1)}</text>`);
    }
    return { width: 360, height: 184, body: out.join("") };
  },

  say(state, step, t) {
    if (step.kind === "real") return t.real(step.a + 1, printed(step.b));
    return t.fall(step.a + 1, state.falls[0] === step.a);
  },
};
