// digit-expr's picture beside its terminal (its program.txt names it,
// picture:): the word's length checked, then its characters one by one, a
// digit at each even place and a sign at each odd one, the one that does
// not fit marked; then the running value, worked out from left to right,
// under each digit. From the program's steps only (web/player/player.js
// says how).

// The player's modules (web/player/), beside the picture in the build.
import { Az } from "./words.js";

// A byte as it shows: its character where printable, else its code.
const shown = (c) => (c > 32 && c < 127 ? String.fromCharCode(c) : `\\x${c.toString(16).padStart(2, "0")}`);

export const picture = {
  takes: ["check", "set"],
  texts: {
    hu: {
      title: "A kifejezés balról jobbra",
      length: (n) => `hossz: ${n}`,
      value: "érték",
      valid: (v) => `helyes, értéke ${v}`,
      invalid: "hibás kifejezés",
      lengthOk: (n) => `A hossz ${n}: páratlan, ez rendben van.`,
      lengthBad: (n) => `A hossz ${n}: nem páratlan, így a kifejezés hibás.`,
      digit: (i, c) => `${Az(i)} ${i}. jel, ${c}, számjegy: rendben.`,
      sign: (i, c) => `${Az(i)} ${i}. jel, ${c}, előjel: rendben.`,
      bad: (i, c, digit) => `${Az(i)} ${i}. jel, ${c}, nem ${digit ? "számjegy" : "+ vagy -"}: a kifejezés hibás.`,
      first: (v) => `Az érték az első számjeggyel indul: ${v}.`,
      running: (i, v) => `${Az(i)} ${i}. jelig az érték ${v}.`,
    },
    en: {
      title: "The expression, left to right",
      length: (n) => `length: ${n}`,
      value: "value",
      valid: (v) => `well formed, its value ${v}`,
      invalid: "ill formed",
      lengthOk: (n) => `The length is ${n}: odd, as it must be.`,
      lengthBad: (n) => `The length is ${n}: not odd, so the expression is ill formed.`,
      digit: (i, c) => `Character ${i}, ${c}, is a digit: it fits.`,
      sign: (i, c) => `Character ${i}, ${c}, is a sign: it fits.`,
      bad: (i, c, digit) => `Character ${i}, ${c}, is not ${digit ? "a digit" : "+ or -"}: ill formed.`,
      first: (v) => `The value starts as the first digit: ${v}.`,
      running: (i, v) => `Up to character ${i} the value is ${v}.`,
    },
  },

  start() {
    return { length: -1, chars: [], fits: [], values: [], failed: false, value: null };
  },

  apply(state, step) {
    if (step.kind === "set") {
      state.values[step.a] = step.b;
      state.value = step.b;
    } else if (step.c === 0) {
      // At the closing zero byte: the length is what is checked.
      state.length = step.a;
      if (step.b === 0) state.failed = true;
    } else {
      state.chars[step.a] = step.c;
      state.fits[step.a] = step.b === 1;
      if (step.b === 0) state.failed = true;
    }
  },

  draw(state, step, t) {
    const out = [];
    const n = Math.max(state.length, 0);
    const cell = Math.min(30, 330 / Math.max(n, 1));
    const left = 16;
    out.push(`<text x="${left}" y="16" class="caption">${state.length < 0 ? "" : t.length(state.length)}</text>`);
    const done = state.failed || state.value !== null;
    const verdict = !done ? "" : state.failed ? "0" : "1";
    out.push(`<g data-word=""${verdict === "" ? "" : ` data-valid="${verdict}"`}${state.value === null ? "" : ` data-value="${state.value}"`}>`);
    for (let i = 0; i < n; ++i) {
      const x = left + i * cell;
      const c = state.chars[i];
      const kind = c === undefined ? "empty" : state.fits[i] ? (state.values[i] !== undefined ? "done" : "path") : "fail";
      out.push(
        `<g class="${kind}" data-place="${i}"><rect x="${x}" y="28" width="${cell - 3}" height="28" rx="3"/>` +
          `<text x="${x + cell / 2 - 1}" y="47" class="value">${c === undefined ? "" : shown(c)}</text></g>`,
      );
      if (state.values[i] !== undefined) {
        out.push(`<text x="${x + cell / 2 - 1}" y="76" class="index" data-running="${i}">${state.values[i]}</text>`);
      }
    }
    out.push("</g>");
    if (state.values.length > 0) out.push(`<text x="${left}" y="94" class="caption">↑ ${t.value}</text>`);
    if (done) {
      const words = state.failed ? t.invalid : t.valid(state.value);
      out.push(`<text x="${left}" y="118" class="${state.failed ? "sinking fail" : "sinking"}">${words}</text>`);
    }
    return { width: 360, height: 130, body: out.join("") };
  },

  say(state, step, t) {
    if (step.kind === "set") return step.a === 0 ? t.first(step.b) : t.running(step.a + 1, step.b);
    if (step.c === 0) return step.b === 1 ? t.lengthOk(step.a) : t.lengthBad(step.a);
    const digit = step.a % 2 === 0;
    if (step.b === 0) return t.bad(step.a + 1, shown(step.c), digit);
    return digit ? t.digit(step.a + 1, shown(step.c)) : t.sign(step.a + 1, shown(step.c));
  },
};
