// circle-metrics' picture beside its terminal (its program.txt names it,
// picture:): the circle to scale, a ruler along its radius, with its area
// and circumference as the program prints them. From the program's steps
// only (web/player/player.js says how).

// The player's modules (web/player/), beside the picture in the build.
import { real, printed } from "./reals.js";

export const picture = {
  takes: ["circle"],
  texts: {
    hu: {
      title: "A kör",
      radius: (r) => `sugár: ${r}`,
      area: (a) => `terület: ${a}`,
      circumference: (c) => `kerület: ${c}`,
      unit: (u) => `egy osztás: ${u}`,
      said: (r, a, c) => `Sugár ${r}: a kör területe ${a}, kerülete ${c} (π helyett 3.14).`,
    },
    en: {
      title: "The circle",
      radius: (r) => `radius: ${r}`,
      area: (a) => `area: ${a}`,
      circumference: (c) => `circumference: ${c}`,
      unit: (u) => `one mark: ${u}`,
      said: (r, a, c) => `The circle of radius ${r} has the area ${a} and the circumference ${c} (3.14 for π).`,
    },
  },

  start() {
    return { circle: null };
  },

  apply(state, step) {
    state.circle = { r: step.a, area: step.b, around: step.c };
  },

  draw(state, step, t) {
    const out = [];
    const cx = 110;
    const cy = 110;
    const most = 90;  // the drawn radius, whatever the real one
    if (state.circle !== null) {
      const r = Math.abs(real(state.circle.r));
      const { r: rb, area, around } = state.circle;
      out.push(`<g data-circle="" data-radius="${printed(rb)}" data-area="${printed(area)}" data-circumference="${printed(around)}">`);
      if (Number.isFinite(r) && r > 0) {
        out.push(`<circle cx="${cx}" cy="${cy}" r="${most}" class="shape"/>`);
        // The ruler: marks a round step apart (1, 2 or 5 times a power of ten), at most ten.
        let unit = 10 ** Math.floor(Math.log10(r));
        for (const times of [1, 2, 5, 10]) {
          if (r / (unit * times) <= 10) {
            unit *= times;
            break;
          }
        }
        out.push(`<line x1="${cx}" y1="${cy}" x2="${cx + most}" y2="${cy}" class="edge path"/>`);
        for (let k = 1; k * unit <= r * (1 + 1e-9); ++k) {
          const mx = cx + (k * unit * most) / r;
          out.push(`<line x1="${mx}" y1="${cy - 5}" x2="${mx}" y2="${cy + 5}" class="marker"/>`);
        }
        out.push(`<text x="${cx + most / 2}" y="${cy - 10}" class="index">r</text>`);
        out.push(`<text x="${cx - most}" y="${cy + most + 20}" class="caption">${t.unit(Number(unit.toPrecision(6)))}</text>`);
      } else {
        out.push(`<circle cx="${cx}" cy="${cy}" r="2" class="shape"/>`);
      }
      out.push(`<text x="220" y="80" class="sinking">${t.radius(printed(rb))}</text>`);
      out.push(`<text x="220" y="110" class="sinking">${t.area(printed(area))}</text>`);
      out.push(`<text x="220" y="140" class="sinking">${t.circumference(printed(around))}</text>`);
      out.push("</g>");
    }
    return { width: 360, height: 230, body: out.join("") };
  },

  say(state, step, t) {
    return t.said(printed(step.a), printed(step.b), printed(step.c));
  },
};
