// column-purge's picture beside its terminal (its program.txt names it,
// picture:): the matrix as it is read, then each column examined in turn, a
// constant one marked and then gone, the later ones moved left into its
// place; each column headed by its number as it was read. From the
// program's steps only (web/player/player.js says how).

// The player's modules (web/player/), beside the picture in the build.
import { Az } from "./words.js";

export const picture = {
  takes: ["table", "cell", "column", "removed"],
  texts: {
    hu: {
      title: "Az állandó oszlopok törlése",
      size: (r, c) => `${r} sor, ${c} oszlop`,
      column: (j) => `${j}.`,
      constant: "állandó",
      table: (r, c) => `A mátrix: ${r} sor és ${c} oszlop.`,
      cell: (i, j, v) => `${Az(i)} ${i}. sor ${j}. eleme ${v}.`,
      kept: (j) => `${Az(j)} ${j}. oszlop nem állandó, marad.`,
      marked: (j) => `${Az(j)} ${j}. oszlop minden eleme egyenlő: állandó.`,
      removed: (j, left) => `${Az(j)} ${j}. oszlop törölve, ${left} oszlop maradt.`,
    },
    en: {
      title: "Deleting the constant columns",
      size: (r, c) => `${r} rows, ${c} columns`,
      column: (j) => `${j}`,
      constant: "constant",
      table: (r, c) => `The matrix: ${r} rows and ${c} columns.`,
      cell: (i, j, v) => `Row ${i}, column ${j} is ${v}.`,
      kept: (j) => `Column ${j} is not constant: it stays.`,
      marked: (j) => `Column ${j} has all its elements equal: it is constant.`,
      removed: (j, left) => `Column ${j} deleted; ${left} columns left.`,
    },
  },

  start() {
    // columns: the number each column had when read, in their places now.
    return { rows: 0, cols: 0, m: [], columns: [], at: -1, constant: false, written: null, gone: null };
  },

  apply(state, step) {
    state.written = null;
    state.gone = null;
    switch (step.kind) {
      case "table":
        // A size outside the matrix's is drawn as none of it.
        state.rows = Math.max(0, Math.min(step.a, 10));
        state.cols = Math.max(0, Math.min(step.b, 10));
        state.m = Array.from({ length: state.rows }, () => Array(state.cols).fill(null));
        state.columns = Array.from({ length: state.cols }, (_, j) => j + 1);
        break;
      case "cell":
        state.m[step.a][step.b] = step.c;
        state.written = [step.a, step.b];
        break;
      case "column":
        state.at = step.a;
        state.constant = step.b === 1;
        break;
      case "removed":
        state.gone = state.columns[step.a];
        for (const row of state.m) row.splice(step.a, 1);
        state.columns.splice(step.a, 1);
        state.cols = step.b;
        state.at = step.a;
        state.constant = false;
        break;
    }
  },

  draw(state, step, t) {
    const out = [];
    const cell = 32;
    const left = 30;
    const top = 40;
    out.push(`<text x="${left}" y="14" class="caption">${t.size(state.rows, state.cols)}</text>`);
    out.push(`<g data-matrix="" data-rows="${state.rows}" data-cols="${state.cols}">`);
    for (let j = 0; j < state.cols; ++j) {
      const x = left + j * cell;
      const examined = j === state.at && step !== null && step.kind === "column";
      const kind = examined ? (state.constant ? "changed" : "path") : "cell";
      out.push(`<text x="${x + cell / 2 - 1}" y="${top - 8}" class="index">${t.column(state.columns[j])}</text>`);
      for (let i = 0; i < state.rows; ++i) {
        const v = state.m[i][j];
        const written = state.written !== null && state.written[0] === i && state.written[1] === j;
        out.push(
          `<g class="${written ? "changed" : kind}" data-row="${i}" data-col="${j}"${v === null ? "" : ` data-value="${v}"`}>` +
            `<rect x="${x}" y="${top + i * cell}" width="${cell - 2}" height="${cell - 2}" rx="3"/>` +
            `<text x="${x + cell / 2 - 1}" y="${top + i * cell + 20}" class="value">${v === null ? "" : v}</text></g>`,
        );
      }
      if (examined && state.constant) {
        out.push(`<text x="${x + cell / 2 - 1}" y="${top + state.rows * cell + 12}" class="index">${t.constant}</text>`);
      }
    }
    out.push("</g>");
    // Where a column has just gone: the gap the later ones closed.
    if (state.gone !== null) {
      const x = left + state.at * cell - 2;
      out.push(`<line x1="${x}" y1="${top - 4}" x2="${x}" y2="${top + state.rows * cell}" class="marker"/>`);
    }
    for (let i = 0; i < state.rows; ++i) {
      out.push(`<text x="${left - 8}" y="${top + i * cell + 20}" class="index">${i + 1}.</text>`);
    }
    const width = Math.max(360, left + state.cols * cell + 10);
    return { width, height: top + state.rows * cell + 22, body: out.join("") };
  },

  say(state, step, t) {
    switch (step.kind) {
      case "table": return t.table(step.a, step.b);
      case "cell": return t.cell(step.a + 1, step.b + 1, step.c);
      case "column": return step.b === 1 ? t.marked(state.columns[step.a]) : t.kept(state.columns[step.a]);
      default: return t.removed(state.gone, step.b);
    }
  },
};
