// mean-deviation's picture beside its terminal (its program.txt names it,
// picture:): the values read, as points on a line; then their mean, and one
// standard deviation either side of it, as the program prints them. From
// the program's steps only (web/player/player.js says how).

// The player's modules (web/player/), beside the picture in the build.
import { Az } from "./words.js";
import { real, printed } from "./reals.js";

export const picture = {
  takes: ["set", "mean", "deviation"],
  texts: {
    hu: {
      title: "Az átlag és a szórás",
      values: (n) => `${n} adat`,
      mean: (m) => `átlag: ${m}`,
      deviation: (d) => `szórás: ${d}`,
      set: (k, v) => `${Az(k)} ${k}. adat ${v}.`,
      meanSaid: (n, m) => `${n} adat átlaga ${m}.`,
      deviationSaid: (d) => `A szórás ${d}: a sáv az átlagtól egy szórásnyira ér mindkét oldalon.`,
    },
    en: {
      title: "The mean and the deviation",
      values: (n) => `${n} values`,
      mean: (m) => `mean: ${m}`,
      deviation: (d) => `deviation: ${d}`,
      set: (k, v) => `Value ${k} is ${v}.`,
      meanSaid: (n, m) => `The mean of ${n} values is ${m}.`,
      deviationSaid: (d) => `The deviation is ${d}: the band reaches one deviation either side of the mean.`,
    },
  },

  start() {
    return { values: [], mean: null, deviation: null, lit: -1 };
  },

  apply(state, step) {
    state.lit = -1;
    if (step.kind === "set") {
      state.values[step.a] = step.b;
      state.lit = step.a;
    } else if (step.kind === "mean") {
      state.mean = step.b;
    } else {
      state.deviation = step.a;
    }
  },

  draw(state, step, t) {
    const out = [];
    const left = 20;
    const right = 340;
    const axis = 90;
    const mean = state.mean === null ? null : real(state.mean);
    const deviation = state.deviation === null ? null : real(state.deviation);
    const ends = state.values.filter((v) => v !== undefined);
    if (mean !== null && Number.isFinite(mean)) ends.push(mean);
    if (deviation !== null && Number.isFinite(deviation) && mean !== null) ends.push(mean - deviation, mean + deviation);
    let low = Math.min(...ends, 0);
    let high = Math.max(...ends, 0);
    if (high - low < 1) high = low + 1;
    const x = (v) => left + ((v - low) / (high - low)) * (right - left);
    out.push(`<text x="${left}" y="16" class="caption">${t.values(state.values.length)}</text>`);
    if (deviation !== null && mean !== null && Number.isFinite(deviation)) {
      const from = x(mean - deviation);
      out.push(`<rect x="${from}" y="${axis - 34}" width="${x(mean + deviation) - from}" height="52" class="band"/>`);
    }
    out.push(`<line x1="${left - 6}" y1="${axis}" x2="${right + 6}" y2="${axis}" class="axis"/>`);
    out.push('<g data-values="">');
    state.values.forEach((v, k) => {
      // Equal values stacked, so that each shows.
      const below = state.values.slice(0, k).filter((w) => w === v).length;
      out.push(
        `<g class="${k === state.lit ? "changed" : "cell"}" data-place="${k + 1}" data-value="${v}">` +
          `<circle cx="${x(v)}" cy="${axis - 8 - below * 10}" r="5"/>` +
          (below === 0 ? `<text x="${x(v)}" y="${axis + 16}" class="index">${v}</text>` : "") +
          "</g>",
      );
    });
    out.push("</g>");
    const said = [];
    if (mean !== null) {
      out.push(`<line x1="${x(mean)}" y1="${axis - 40}" x2="${x(mean)}" y2="${axis + 20}" class="mean"/>`);
      said.push(` data-mean="${printed(state.mean)}"`);
    }
    if (deviation !== null) said.push(` data-deviation="${printed(state.deviation)}"`);
    out.push(`<g data-result=""${said.join("")}>`);
    if (mean !== null) out.push(`<text x="${left}" y="154" class="sinking">${t.mean(printed(state.mean))}</text>`);
    if (deviation !== null) out.push(`<text x="${left + 170}" y="154" class="sinking">${t.deviation(printed(state.deviation))}</text>`);
    out.push("</g>");
    return { width: 360, height: 166, body: out.join("") };
  },

  say(state, step, t) {
    if (step.kind === "set") return t.set(step.a + 1, step.b);
    if (step.kind === "mean") return t.meanSaid(step.a, printed(step.b));
    return t.deviationSaid(printed(step.a));
  },
};
