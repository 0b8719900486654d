// quick-sort's picture beside its terminal (its program.txt names it,
// picture:): the array of places 0 to 9 with the range being split, the
// pivot's place and value and the two scanning places; and the 4-entry stack
// of ranges, pushed and popped. Drawn from the program's steps only
// (web/player/player.js says how).

// The player's modules (web/player/), beside the picture in the build.
import { article, Az } from "./words.js";

export const picture = {
  takes: ["set", "swap", "range", "pivot", "scan", "push", "pop"],
  texts: {
    hu: {
      title: "A gyorsrendezés lépésenként",
      array: "A tömb",
      stack: "A tartományok verme (4 hely)",
      top: "teteje",
      pivot: (x) => `osztóelem: ${x}`,
      taken: "kivéve",
      drawn: (i, v) => `${Az(i)} ${i}. hely értéke ${v} (a sorsolás).`,
      range: (lo, hi) => `${Az(lo)} ${lo}–${hi}. helyek szétválogatása.`,
      pivotSaid: (i, x) => `Az osztóelem ${article(i)} ${i}. hely értéke, ${x}.`,
      scan: (i, j) => `A bal oldali keresés ${article(i)} ${i}., a jobb oldali ${article(j)} ${j}. helyen áll meg.`,
      swap: (i, j) => `${Az(i)} ${i}. és ${article(j)} ${j}. hely cseréje.`,
      push: (lo, hi, top) => `${Az(lo)} ${lo}–${hi}. tartomány a verembe kerül (${top + 1} tartomány van benne).`,
      pop: (lo, hi, top) => `${Az(lo)} ${lo}–${hi}. tartomány kikerül a veremből (${top + 1} marad).`,
    },
    en: {
      title: "Quicksort, step by step",
      array: "The array",
      stack: "The stack of ranges (4 entries)",
      top: "top",
      pivot: (x) => `pivot: ${x}`,
      taken: "popped",
      drawn: (i, v) => `Place ${i} is ${v} (drawn).`,
      range: (lo, hi) => `Places ${lo} to ${hi} are split.`,
      pivotSaid: (i, x) => `The pivot is the value at place ${i}, ${x}.`,
      scan: (i, j) => `The scan from the left stops at place ${i}, the one from the right at ${j}.`,
      swap: (i, j) => `Places ${i} and ${j} swapped.`,
      push: (lo, hi, top) => `Range ${lo} to ${hi} pushed (${top + 1} on the stack).`,
      pop: (lo, hi, top) => `Range ${lo} to ${hi} popped (${top + 1} left).`,
    },
  },

  start() {
    return { a: Array(10).fill(null), range: null, pivot: null, scan: null, stack: [], changed: [], popped: null, pushed: false };
  },

  apply(state, step) {
    state.changed = [];
    state.popped = null;
    state.pushed = false;
    switch (step.kind) {
      case "set":
        state.a[step.a] = step.b;
        state.changed = [step.a];
        break;
      case "swap":
        [state.a[step.a], state.a[step.b]] = [state.a[step.b], state.a[step.a]];
        state.changed = [step.a, step.b];
        break;
      case "range":
        state.range = { lo: step.a, hi: step.b };
        state.pivot = null;
        state.scan = null;
        break;
      case "pivot":
        state.pivot = { place: step.a, value: step.b };
        break;
      case "scan":
        state.scan = { i: step.a, j: step.b };
        break;
      case "push":
        state.stack.length = Math.max(0, step.c);
        state.stack.push({ lo: step.a, hi: step.b });
        state.pushed = true;
        break;
      case "pop":
        state.stack.length = Math.max(0, step.c + 1);
        state.popped = { lo: step.a, hi: step.b };
        state.range = null;
        state.pivot = null;
        state.scan = null;
        break;
    }
  },

  draw(state, step, t) {
    const out = [];
    const cell = 32;
    const left = 20;
    const x = (i) => left + i * cell;
    const changed = new Set(state.changed);
    out.push(`<text x="${left}" y="14" class="caption">${t.array}</text>`);
    if (state.range !== null) {
      const from = x(state.range.lo) - 3;
      const to = x(state.range.hi) + cell + 1;
      out.push(`<rect x="${from}" y="24" width="${to - from}" height="38" rx="5" class="range"/>`);
    }
    out.push('<g data-array="">');
    for (let i = 0; i < 10; ++i) {
      const v = state.a[i];
      const outside = state.range !== null && (i < state.range.lo || i > state.range.hi);
      const kind = changed.has(i) ? "changed" : state.pivot !== null && state.pivot.place === i ? "path" : outside ? "outside" : "cell";
      out.push(
        `<g data-place="${i}"${v === null ? "" : ` data-value="${v}"`} class="${kind}">` +
          `<rect x="${x(i)}" y="28" width="${cell - 2}" height="30" rx="3"/>` +
          `<text x="${x(i) + cell / 2 - 1}" y="48" class="value">${v === null ? "" : v}</text>` +
          `<text x="${x(i) + cell / 2 - 1}" y="75" class="index">${i}</text></g>`,
      );
    }
    out.push("</g>");
    if (state.scan !== null) {
      for (const [name, place, dy] of [["i", state.scan.i, 0], ["j", state.scan.j, 16]]) {
        if (place < 0 || place > 9) continue;
        const cx = x(place) + cell / 2 - 1;
        out.push(`<path d="M${cx} ${80 + dy}l-6 9h12z" class="arrow"/><text x="${cx + 9}" y="${90 + dy}" class="caption">${name}</text>`);
      }
    }
    if (state.pivot !== null) out.push(`<text x="${left}" y="128" class="caption">${t.pivot(state.pivot.value)}</text>`);
    // The stack, its entry 0 at the bottom.
    const base = 250;
    out.push(`<text x="${left}" y="150" class="caption">${t.stack}</text>`);
    out.push('<g data-stack="">');
    for (let e = 0; e < 4; ++e) {
      const y = base - (e + 1) * 24;
      const entry = state.stack[e];
      const newest = state.pushed && e === state.stack.length - 1;
      const kind = entry === undefined ? "empty" : newest ? "changed" : "cell";
      out.push(
        `<g class="${kind}"${entry === undefined ? "" : ` data-range="${entry.lo}-${entry.hi}"`}>` +
          `<rect x="${left + 70}" y="${y}" width="110" height="22" rx="3"/>` +
          `<text x="${left + 125}" y="${y + 16}" class="value">${entry === undefined ? "" : `${entry.lo}–${entry.hi}`}</text>` +
          `<text x="${left + 60}" y="${y + 15}" class="index">${e}</text></g>`,
      );
    }
    out.push("</g>");
    if (state.stack.length > 0) {
      const y = base - state.stack.length * 24 + 15;
      out.push(`<text x="${left + 188}" y="${y}" class="caption">← ${t.top}</text>`);
    }
    if (state.popped !== null) {
      const y = base - (state.stack.length + 1) * 24;
      out.push(
        `<g class="popped"><rect x="${left + 230}" y="${y}" width="80" height="22" rx="3"/>` +
          `<text x="${left + 270}" y="${y + 16}" class="value">${state.popped.lo}–${state.popped.hi}</text>` +
          `<text x="${left + 270}" y="${y - 4}" class="index">${t.taken}</text></g>`,
      );
    }
    return { width: 360, height: 262, body: out.join("") };
  },

  say(state, step, t) {
    switch (step.kind) {
      case "set": return t.drawn(step.a, step.b);
      case "swap": return t.swap(step.a, step.b);
      case "range": return t.range(step.a, step.b);
      case "pivot": return t.pivotSaid(step.a, step.b);
      case "scan": return t.scan(step.a, step.b);
      case "push": return t.push(step.a, step.b, step.c);
      default: return t.pop(step.a, step.b, step.c);
    }
  },
};
