// ring-puzzle's picture beside its terminal (its program.txt names it,
// picture:): the rings on their bar, in the order the program prints them,
// each on the bar or off below it, the ring that moved marked; and the state
// as the program prints it. Drawn from the program's steps only
// (web/player/player.js says how).

// The player's modules (web/player/), beside the picture in the build.
import { Az } from "./words.js";

export const picture = {
  takes: ["ring"],
  texts: {
    hu: {
      title: "A gyűrűk lépésenként",
      bar: "a rúd",
      state: (s) => `állás: ${s}`,
      on: (i) => `${Az(i)} ${i}. gyűrű felkerült a rúdra.`,
      off: (i) => `${Az(i)} ${i}. gyűrű lekerült a rúdról.`,
    },
    en: {
      title: "The rings, step by step",
      bar: "the bar",
      state: (s) => `state: ${s}`,
      on: (i) => `Ring ${i} is put on the bar.`,
      off: (i) => `Ring ${i} is taken off the bar.`,
    },
  },

  start() {
    return { rings: [], moved: -1 };
  },

  apply(state, step) {
    while (state.rings.length <= step.a) state.rings.push(0);
    state.rings[step.a] = step.b;
    state.moved = step.a;
  },

  draw(state, step, t) {
    const out = [];
    const n = Math.max(state.rings.length, 1);
    const gap = Math.min(38, 320 / n);
    const left = 20 + (320 - gap * n) / 2;
    const bar = 60;
    out.push(`<line x1="10" y1="${bar}" x2="350" y2="${bar}" class="bar"/>`);
    out.push(`<text x="10" y="${bar - 30}" class="caption">${t.bar}</text>`);
    const shown = state.rings.join("");
    out.push(`<g data-rings="${shown}">`);
    state.rings.forEach((on, i) => {
      const cx = left + gap * i + gap / 2;
      const cy = on ? bar : bar + 58;
      const kind = i === state.moved ? "changed" : on ? "cell" : "done";
      out.push(
        `<g class="${kind}" data-ring="${i}" data-on="${on}">` +
          (on ? "" : `<line x1="${cx}" y1="${bar}" x2="${cx}" y2="${cy - 20}" class="edge"/>`) +
          `<ellipse cx="${cx}" cy="${cy}" rx="${gap / 2 - 4}" ry="20" class="ring"/>` +
          `<text x="${cx}" y="${bar + 100}" class="index">${i + 1}</text></g>`,
      );
    });
    out.push("</g>");
    // The bar once more over the rings on it: they hang on it.
    out.push(`<line x1="10" y1="${bar}" x2="350" y2="${bar}" class="bar front"/>`);
    out.push(`<text x="180" y="${bar + 125}" class="value">${t.state(shown)}</text>`);
    return { width: 360, height: 200, body: out.join("") };
  },

  say(state, step, t) {
    return step.b ? t.on(step.a + 1) : t.off(step.a + 1);
  },
};
