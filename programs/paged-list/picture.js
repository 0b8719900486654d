// paged-list's picture beside its terminal (its program.txt names it,
// picture:): the whole list, its places 1 to n, with the window of the
// places shown over it, following the keys. The values themselves are the
// terminal's: the program reports where the window is, and that is what is
// drawn. From the program's steps only (web/player/player.js says how).

// The player's modules (web/player/), beside the picture in the build.
import { article } from "./words.js";

export const picture = {
  takes: ["window"],
  texts: {
    hu: {
      title: "Az ablak a listán",
      list: (n) => `a lista: ${n} elem`,
      place: (i) => `${i}. elem`,
      window: "ablak",
      said: (s, e, n) => `Az ablak ${article(s)} ${s}–${e}. elemet mutatja a ${n} közül.`,
    },
    en: {
      title: "The window over the list",
      list: (n) => `the list: ${n} items`,
      place: (i) => `item ${i}`,
      window: "window",
      said: (s, e, n) => `The window shows items ${s} to ${e} of ${n}.`,
    },
  },

  start() {
    return { n: 0, s: -1, e: -1, before: null };
  },

  apply(state, step) {
    state.before = state.s < 0 ? null : { s: state.s, e: state.e };
    state.n = step.c;
    state.s = step.a;
    state.e = step.b;
  },

  draw(state, step, t) {
    const out = [];
    const row = 26;
    const top = 28;
    out.push(`<text x="20" y="16" class="caption">${t.list(state.n)}</text>`);
    out.push('<g data-list="">');
    for (let i = 0; i < state.n; ++i) {
      const shown = i >= state.s && i <= state.e;
      out.push(
        `<g class="${shown ? "path" : "cell"}" data-place="${i + 1}" data-shown="${shown ? 1 : 0}">` +
          `<rect x="60" y="${top + i * row}" width="150" height="${row - 4}" rx="3"/>` +
          `<text x="135" y="${top + i * row + 16}" class="value">${t.place(i + 1)}</text></g>`,
      );
    }
    out.push("</g>");
    if (state.s >= 0) {
      const y = top + state.s * row - 4;
      const h = (state.e - state.s + 1) * row + 2;
      out.push(`<rect x="50" y="${y}" width="170" height="${h}" rx="6" class="window"/>`);
      out.push(`<text x="228" y="${y + 16}" class="caption">${t.window}</text>`);
      if (state.before !== null && state.before.s !== state.s) {
        const from = top + state.before.s * row + 8;
        const to = top + state.s * row + 8;
        out.push(`<path d="M40 ${from}V${to}" class="edge path"/><path d="M34 ${to + (to > from ? -8 : 8)}l6 ${to > from ? 8 : -8}l6 ${to > from ? -8 : 8}" class="edge path"/>`);
      }
    }
    return { width: 360, height: Math.max(60, top + state.n * row + 10), body: out.join("") };
  },

  say(state, step, t) {
    return t.said(step.a + 1, step.b + 1, step.c);
  },
};
