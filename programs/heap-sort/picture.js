// heap-sort's picture beside its terminal (its program.txt names it,
// picture:): the array of places 1 to 10 and the same places as a binary
// tree, the heap being places 1 to its end and the sorted tail after it; the
// value that sinks and the places its way down has passed. Drawn from the
// program's steps only (web/player/player.js says how).

// The player's modules (web/player/), beside the picture in the build.
import { article, Az } from "./words.js";

export const picture = {
  takes: ["set", "swap", "sift"],
  texts: {
    hu: {
      title: "A kupac lépésenként",
      array: "A tömb",
      heapEnd: "a kupac vége",
      sorted: "rendezett",
      sinking: (x, k) => `süllyed: ${x} (${article(k)} ${k}. helyről)`,
      drawn: (i, v) => `${Az(i)} ${i}. hely értéke ${v} (a sorsolás).`,
      moved: (i, v) => `${Az(v)} ${v} ${article(i)} ${i}. helyre kerül.`,
      sift: (k, m, x) => `${Az(x)} ${x} süllyed ${article(k)} ${k}. helyről; a kupac vége ${article(m)} ${m}. hely.`,
      swap: (m) => `A csúcs (1.) cseréje a kupac végével (${m}.): ${article(m)} ${m}. hely már a rendezett rész.`,
    },
    en: {
      title: "The heap, step by step",
      array: "The array",
      heapEnd: "the heap's end",
      sorted: "sorted",
      sinking: (x, k) => `sinking: ${x} (from place ${k})`,
      drawn: (i, v) => `Place ${i} is ${v} (drawn).`,
      moved: (i, v) => `${v} goes to place ${i}.`,
      sift: (k, m, x) => `${x} sinks from place ${k}; the heap ends at place ${m}.`,
      swap: (m) => `The top (1) swapped with the heap's end (${m}): place ${m} joins the sorted tail.`,
    },
  },

  start() {
    return { a: Array(11).fill(null), last: 10, sifting: false, sift: null, path: [], changed: [] };
  },

  apply(state, step) {
    state.changed = [];
    switch (step.kind) {
      case "set":
        state.a[step.a] = step.b;
        state.changed = [step.a];
        if (state.sift !== null) state.path.push(step.a);
        break;
      case "sift":
        state.sift = { from: step.a, value: step.c };
        state.last = step.b;
        state.path = [step.a];
        break;
      case "swap": {
        [state.a[step.a], state.a[step.b]] = [state.a[step.b], state.a[step.a]];
        state.changed = [step.a, step.b];
        state.last = step.b - 1;
        state.sift = null;
        state.path = [];
        break;
      }
    }
  },

  draw(state, step, t) {
    const out = [];
    const cell = 34;
    const left = 10;
    const changed = new Set(state.changed);
    const onPath = new Set(state.path);
    // The array, places 1 to 10.
    out.push(`<text x="${left}" y="14" class="caption">${t.array}</text>`);
    out.push('<g data-array="">');
    for (let i = 1; i <= 10; ++i) {
      const x = left + (i - 1) * cell;
      const kind = changed.has(i) ? "changed" : i > state.last ? "done" : onPath.has(i) ? "path" : "cell";
      const v = state.a[i];
      out.push(
        `<g data-place="${i}"${v === null ? "" : ` data-value="${v}"`} class="${kind}">` +
          `<rect x="${x}" y="30" width="${cell - 2}" height="28" rx="3"/>` +
          `<text x="${x + cell / 2 - 1}" y="49" class="value">${v === null ? "" : v}</text>` +
          `<text x="${x + cell / 2 - 1}" y="26" class="index">${i}</text></g>`,
      );
    }
    out.push("</g>");
    // Where the heap ends and the sorted tail begins.
    const end = left + state.last * cell - 1;
    out.push(`<line x1="${end}" y1="20" x2="${end}" y2="66" class="marker"/>`);
    out.push(`<text x="${end - 3}" y="78" class="caption" text-anchor="end">${t.heapEnd}</text>`);
    if (state.last < 10) out.push(`<text x="${end + 4}" y="78" class="caption">${t.sorted}</text>`);
    // The tree: place i's children are 2i and 2i+1.
    const width = 360;
    const at = (i) => {
      const level = Math.floor(Math.log2(i));
      const slot = i - 2 ** level;
      return { x: ((slot + 0.5) * width) / 2 ** level, y: 112 + level * 52 };
    };
    for (let i = 2; i <= 10; ++i) {
      const p = at(Math.floor(i / 2));
      const c = at(i);
      const kind = i > state.last ? "edge done" : onPath.has(i) && onPath.has(Math.floor(i / 2)) ? "edge path" : "edge";
      out.push(`<line x1="${p.x}" y1="${p.y}" x2="${c.x}" y2="${c.y}" class="${kind}"/>`);
    }
    out.push('<g data-tree="">');
    for (let i = 1; i <= 10; ++i) {
      const { x, y } = at(i);
      const kind = changed.has(i) ? "changed" : i > state.last ? "done" : onPath.has(i) ? "path" : "cell";
      const v = state.a[i];
      out.push(
        `<g data-place="${i}" class="${kind}"><circle cx="${x}" cy="${y}" r="16"/>` +
          `<text x="${x}" y="${y + 5}" class="value">${v === null ? "" : v}</text></g>`,
      );
    }
    out.push("</g>");
    // The value that sinks, and where it started: its way is the places lit.
    if (state.sift !== null) {
      out.push(`<text x="8" y="104" class="sinking">${t.sinking(state.sift.value, state.sift.from)}</text>`);
    }
    return { width, height: 292, body: out.join("") };
  },

  say(state, step, t) {
    switch (step.kind) {
      case "set":
        return state.sift === null ? t.drawn(step.a, step.b) : t.moved(step.a, step.b);
      case "sift":
        return t.sift(step.a, step.b, step.c);
      default:
        return t.swap(step.b);
    }
  },
};
