// base-convert's picture beside its terminal (its program.txt names it,
// picture:): the divisions by the base, each remainder a digit, the digits
// written as they come (the last place first); then read upwards, the
// buffer turned round end to end, a pair of digits swapped at a time. From
// the program's steps only (web/player/player.js says how).

// The player's modules (web/player/), beside the picture in the build.
import { article, Az } from "./words.js";

const DIGITS = "0123456789ABCDEF";

export const picture = {
  takes: ["divide", "swap"],
  texts: {
    hu: {
      title: "Átváltás osztásokkal",
      divisions: "osztások",
      remainder: "maradék",
      upwards: "alulról fölfelé olvasva",
      digits: "a számjegyek",
      divide: (n, b, q, r) => `${n} : ${b} = ${q}, maradék ${r} (${DIGITS[r]}).`,
      swap: (i, j, x, y) => `${Az(i)} ${i}. és ${article(j)} ${j}. jegy cseréje (${x} ↔ ${y}).`,
    },
    en: {
      title: "Converting by division",
      divisions: "divisions",
      remainder: "remainder",
      upwards: "read upwards",
      digits: "the digits",
      divide: (n, b, q, r) => `${n} ÷ ${b} = ${q}, remainder ${r} (${DIGITS[r]}).`,
      swap: (i, j, x, y) => `Digits ${i} and ${j} swapped (${x} ↔ ${y}).`,
    },
  },

  start() {
    return { divisions: [], digits: [], swapped: null, turned: false };
  },

  apply(state, step) {
    state.swapped = null;
    if (step.kind === "divide") {
      state.divisions.push({ n: step.a, base: step.b, r: step.c });
      state.digits.push(DIGITS[step.c] ?? "?");
    } else {
      [state.digits[step.a], state.digits[step.b]] = [state.digits[step.b], state.digits[step.a]];
      state.swapped = [step.a, step.b];
      state.turned = true;
    }
  },

  draw(state, step, t) {
    const out = [];
    const row = 20;
    const top = 34;
    const last = state.divisions.length - 1;
    out.push(`<text x="16" y="16" class="caption">${t.divisions}</text>`);
    out.push(`<text x="250" y="16" class="caption">${t.remainder}</text>`);
    state.divisions.forEach((d, i) => {
      const y = top + i * row;
      const lit = i === last && step !== null && step.kind === "divide";
      out.push(
        `<text x="16" y="${y}" class="caption">${d.n} : ${d.base} = ${Math.floor(d.n / d.base)}</text>` +
          `<g class="${lit ? "changed" : "cell"}"><rect x="250" y="${y - 14}" width="26" height="18" rx="3"/>` +
          `<text x="263" y="${y}" class="value small">${DIGITS[d.r]}</text></g>`,
      );
    });
    if (state.divisions.length > 1) {
      const from = top + last * row - 4;
      const to = top - 12;
      out.push(`<path d="M292 ${from}V${to}M286 ${to + 8}l6 -8l6 8" class="edge path" fill="none"/>`);
      out.push(`<text x="304" y="${(from + to) / 2 + 4}" class="caption">${t.upwards}</text>`);
    }
    // The buffer: the digits as they stand in it, the last one written first.
    const y = top + state.divisions.length * row + 16;
    const cell = 26;
    out.push(`<text x="16" y="${y}" class="caption">${t.digits}</text>`);
    const swapped = new Set(state.swapped || []);
    out.push(`<g data-digits="${state.digits.join("")}" data-turned="${state.turned ? 1 : 0}">`);
    state.digits.forEach((digit, i) => {
      const x = 16 + i * cell;
      const kind = swapped.has(i) ? "changed" : state.turned ? "done" : "cell";
      out.push(
        `<g class="${kind}" data-place="${i}"><rect x="${x}" y="${y + 8}" width="${cell - 3}" height="24" rx="3"/>` +
          `<text x="${x + cell / 2 - 1}" y="${y + 26}" class="value">${digit}</text></g>`,
      );
    });
    out.push("</g>");
    return { width: Math.max(360, 20 + state.digits.length * cell), height: y + 40, body: out.join("") };
  },

  say(state, step, t) {
    if (step.kind === "divide") return t.divide(step.a, step.b, Math.floor(step.a / step.b), step.c);
    return t.swap(step.a + 1, step.b + 1, state.digits[step.a], state.digits[step.b]);
  },
};
