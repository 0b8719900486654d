// text-pager's picture beside its terminal (its program.txt names it,
// picture:): the file as the lines listed so far, one strip a line, the pages
// already shown behind, and the window of the page on the screen over it.
// The lines' text is the terminal's: the program reports where each page
// is, and that is what is drawn. From the program's steps only
// (web/player/player.js says how).

// The player's modules (web/player/), beside the picture in the build.
import { article, Az } from "./words.js";

// The article before a number as it is read out: az egy, az öt, az ezer.

export const picture = {
  takes: ["window"],
  texts: {
    hu: {
      title: "A lapok a fájlon",
      file: (n) => `a fájl: eddig ${n} sor`,
      page: (k) => `${k}. lap`,
      line: (i) => `${i}.`,
      said: (k, s, e, n) => `${Az(k)} ${k}. lap ${article(s)} ${s}–${e}. sort mutatja; eddig ${n} sor.`,
    },
    en: {
      title: "The pages over the file",
      file: (n) => `the file: ${n} lines so far`,
      page: (k) => `page ${k}`,
      line: (i) => `${i}`,
      said: (k, s, e, n) => `Page ${k} shows lines ${s} to ${e}; ${n} lines so far.`,
    },
  },

  start() {
    return { n: 0, s: -1, e: -1, pages: 0 };
  },

  apply(state, step) {
    state.n = step.c;
    state.s = step.a;
    state.e = step.b;
    state.pages += 1;
  },

  draw(state, step, t) {
    const out = [];
    const top = 30;
    // One strip a line, thinner for a longer file, so that it fits whole.
    const row = Math.max(1, Math.min(6, 300 / Math.max(state.n, 1)));
    const y = (i) => top + i * row;
    out.push(`<text x="20" y="16" class="caption">${t.file(state.n)}</text>`);
    out.push(
      `<g data-file="" data-lines="${state.n}" data-first="${state.s + 1}" data-last="${state.e + 1}">`,
    );
    for (let i = 0; i < state.n; ++i) {
      const shown = i >= state.s && i <= state.e;
      out.push(
        `<g class="${shown ? "path" : "done"} strip" data-line="${i + 1}">` +
          `<rect x="70" y="${y(i)}" width="180" height="${Math.max(row - 1, 1)}" rx="0"/></g>`,
      );
      if (i % 10 === 0 || i === state.n - 1) {
        out.push(`<text x="62" y="${y(i) + row}" class="index" text-anchor="end">${t.line(i + 1)}</text>`);
      }
    }
    out.push("</g>");
    if (state.s >= 0) {
      const from = y(state.s) - 3;
      const to = y(state.e + 1) + 2;
      out.push(`<rect x="64" y="${from}" width="192" height="${to - from}" rx="4" class="window"/>`);
      out.push(`<text x="264" y="${from + 12}" class="caption">${t.page(state.pages)}</text>`);
    }
    return { width: 360, height: Math.max(60, y(state.n) + 12), body: out.join("") };
  },

  say(state, step, t) {
    return t.said(state.pages, step.a + 1, step.b + 1, step.c);
  },
};
