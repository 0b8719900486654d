// positive-stats' picture beside its terminal (its program.txt names it,
// picture:): the values read, as points on a line, the positive ones lit and
// the running maximum marked; then the positives' average, as the program
// prints it. From the program's steps only (web/player/player.js says how).

// The player's modules (web/player/), beside the picture in the build.
import { article, Az } from "./words.js";
import { real, printed } from "./reals.js";

export const picture = {
  takes: ["real", "positive", "mean"],
  texts: {
    hu: {
      title: "A pozitív adatok",
      positives: (n, all) => `${all} adatból ${n} pozitív`,
      maximum: (m) => `maximum: ${m}`,
      average: (a) => `átlag: ${a}`,
      none: "nem volt pozitív adat",
      real: (k, v) => `${Az(k)} ${k}. adat ${v}.`,
      positive: (n, m) => `Pozitív: ez ${article(n)} ${n}. pozitív adat; a maximum ${m}.`,
      mean: (n, a) => `${n} pozitív adat átlaga ${a}.`,
    },
    en: {
      title: "The positive values",
      positives: (n, all) => `${n} of ${all} values positive`,
      maximum: (m) => `maximum: ${m}`,
      average: (a) => `average: ${a}`,
      none: "no positive value",
      real: (k, v) => `Value ${k} is ${v}.`,
      positive: (n, m) => `Positive: positive value ${n}; the maximum is ${m}.`,
      mean: (n, a) => `The average of ${n} positive values is ${a}.`,
    },
  },

  start() {
    return { values: [], positive: [], positives: 0, maximum: null, average: null, lit: -1 };
  },

  apply(state, step) {
    state.lit = -1;
    if (step.kind === "real") {
      state.values[step.a] = step.b;
      state.lit = step.a;
    } else if (step.kind === "positive") {
      state.positive[step.a] = true;
      state.positives = step.b;
      state.maximum = step.c;
      state.lit = step.a;
    } else {
      state.average = step.b;
    }
  },

  draw(state, step, t) {
    const out = [];
    const left = 20;
    const right = 340;
    const axis = 90;
    const xs = state.values.map(real).filter(Number.isFinite);
    let low = Math.min(...xs, 0);
    let high = Math.max(...xs, 0);
    if (high - low < 1) high = low + 1;
    const x = (v) => left + ((Math.min(Math.max(v, low), high) - low) / (high - low)) * (right - left);
    out.push(`<text x="${left}" y="16" class="caption">${t.positives(state.positives, state.values.length)}</text>`);
    // The positive side of the line, from 0 on.
    out.push(`<rect x="${x(0)}" y="${axis - 34}" width="${right - x(0)}" height="52" class="band"/>`);
    out.push(`<line x1="${left - 6}" y1="${axis}" x2="${right + 6}" y2="${axis}" class="axis"/>`);
    out.push(`<text x="${x(0)}" y="${axis + 34}" class="index">0</text>`);
    for (const v of [low, high]) {
      if (v !== 0) out.push(`<text x="${x(v)}" y="${axis + 34}" class="index">${Number(v.toPrecision(6))}</text>`);
    }
    out.push('<g data-values="">');
    state.values.forEach((bits, k) => {
      const v = real(bits);
      const below = state.values.slice(0, k).filter((w) => w === bits).length;
      const kind = k === state.lit ? "changed" : state.positive[k] ? "path" : "outside";
      out.push(
        `<g class="${kind}" data-place="${k + 1}" data-positive="${state.positive[k] ? 1 : 0}">` +
          `<circle cx="${x(v)}" cy="${axis - 8 - below * 10}" r="5"/></g>`,
      );
    });
    out.push("</g>");
    if (state.maximum !== null) {
      const m = x(real(state.maximum));
      out.push(`<path d="M${m} ${axis + 6}l-6 10h12z" class="arrow"/>`);
    }
    const result = [` data-positives="${state.positives}"`];
    if (state.maximum !== null) result.push(` data-maximum="${printed(state.maximum)}"`);
    if (state.average !== null) {
      result.push(` data-average="${printed(state.average)}"`);
      const a = x(real(state.average));
      out.push(`<line x1="${a}" y1="${axis - 40}" x2="${a}" y2="${axis + 20}" class="mean"/>`);
    }
    out.push(`<g data-result=""${result.join("")}>`);
    if (state.maximum !== null) out.push(`<text x="${left}" y="154" class="sinking">${t.maximum(printed(state.maximum))}</text>`);
    if (state.average !== null) out.push(`<text x="${left + 170}" y="154" class="sinking">${t.average(printed(state.average))}</text>`);
    else if (state.values.length > 0 && state.positives === 0) out.push(`<text x="${left}" y="154" class="caption">${t.none}</text>`);
    out.push("</g>");
    return { width: 360, height: 166, body: out.join("") };
  },

  say(state, step, t) {
    if (step.kind === "real") return t.real(step.a + 1, printed(step.b));
    if (step.kind === "positive") return t.positive(step.b, printed(step.c));
    return t.mean(step.a, printed(step.b));
  },
};
