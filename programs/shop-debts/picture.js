// shop-debts' picture beside its terminal (its program.txt names it,
// picture:): the unit prices over the quantities each shop received, and
// each shop's debt built up, a price times a quantity at a time, exactly
// (as the program sums them: no rounding, whatever their size). From the
// program's steps only (web/player/player.js says how).

// The player's modules (web/player/), beside the picture in the build.
import { article, Az } from "./words.js";

export const picture = {
  takes: ["table", "set", "cell", "add"],
  texts: {
    hu: {
      title: "A boltok tartozása",
      price: "egységár",
      product: (k) => `${k}. termék`,
      shop: (s) => `${s}. üzlet`,
      debt: "tartozás",
      table: (s, k) => `${s} üzlet és ${k} termék.`,
      set: (k, p) => `${Az(k)} ${k}. termék egységára ${p}.`,
      cell: (s, k, q) => `${Az(s)} ${s}. üzlet ${q} darabot kapott ${article(k)} ${k}. termékből.`,
      add: (s, q, p, d) => `${Az(s)} ${s}. üzlet tartozásához hozzáadva ${q} × ${p}, így most ${d}.`,
    },
    en: {
      title: "The shops' debts",
      price: "unit price",
      product: (k) => `product ${k}`,
      shop: (s) => `shop ${s}`,
      debt: "debt",
      table: (s, k) => `${s} shops and ${k} products.`,
      set: (k, p) => `Product ${k}'s unit price is ${p}.`,
      cell: (s, k, q) => `Shop ${s} received ${q} of product ${k}.`,
      add: (s, q, p, d) => `Shop ${s}'s debt plus ${q} × ${p}: now ${d}.`,
    },
  },

  start() {
    return { shops: 0, products: 0, prices: [], q: [], debts: [], added: [], at: null };
  },

  apply(state, step) {
    state.at = null;
    switch (step.kind) {
      case "table":
        // A count below one is none; the debts start at 0.
        state.shops = Math.max(0, step.a);
        state.products = Math.max(0, step.b);
        state.prices = Array(state.products).fill(null);
        state.q = Array.from({ length: state.shops }, () => Array(state.products).fill(null));
        state.debts = Array(state.shops).fill(0n);
        state.added = Array(state.shops).fill(0);
        break;
      case "set":
        state.prices[step.a] = step.b;
        state.at = { price: step.a };
        break;
      case "cell":
        state.q[step.a][step.b] = step.c;
        state.at = { shop: step.a, product: step.b };
        break;
      case "add":
        state.debts[step.a] += BigInt(state.q[step.a][step.b]) * BigInt(state.prices[step.b]);
        state.added[step.a] = step.b + 1;
        state.at = { shop: step.a, product: step.b, added: true };
        break;
    }
  },

  draw(state, step, t) {
    const out = [];
    const row = 24;
    const left = 70;
    const top = 44;
    const at = state.at || {};
    // Each column as wide as its longest number, so that every digit shows.
    const wide = (texts, least) => Math.max(least, ...texts.map((v) => String(v ?? "").length * 8.5 + 12));
    const widths = state.prices.map((p, k) => wide([p, ...state.q.map((q) => q[k])], 40));
    const x = [left];
    for (const w of widths) x.push(x[x.length - 1] + w + 4);
    const right = x[state.products] + 8;
    const debtWidth = wide(state.debts, 60);
    const box = (kind, attrs, bx, by, w, text) =>
      `<g class="${kind}"${attrs}><rect x="${bx}" y="${by}" width="${w}" height="${row - 4}" rx="3"/>` +
      `<text x="${bx + w / 2}" y="${by + 15}" class="value small">${text}</text></g>`;
    out.push(`<text x="4" y="${top - 8}" class="caption">${t.price}</text>`);
    for (let k = 0; k < state.products; ++k) {
      out.push(`<text x="${x[k] + widths[k] / 2}" y="14" class="index">${t.product(k + 1)}</text>`);
      const p = state.prices[k];
      const lit = at.price === k || (at.added && at.product === k);
      out.push(box(lit ? "changed" : "cell", ` data-price="${k}"`, x[k], top - 22, widths[k], p === null ? "" : p));
    }
    out.push(`<text x="${right + debtWidth / 2}" y="${top + 14}" class="index">${t.debt}</text>`);
    out.push('<g data-debts="">');
    for (let s = 0; s < state.shops; ++s) {
      const y = top + 8 + s * row;
      out.push(`<text x="4" y="${y + 27}" class="caption">${t.shop(s + 1)}</text>`);
      for (let k = 0; k < state.products; ++k) {
        const v = state.q[s][k];
        const lit = at.shop === s && at.product === k;
        const kind = lit ? "changed" : k < state.added[s] ? "done" : "cell";
        out.push(box(kind, "", x[k], y + 12, widths[k], v === null ? "" : v));
      }
      const kind = at.added && at.shop === s ? "changed" : state.added[s] === state.products ? "done" : "cell";
      out.push(box(kind, ` data-shop="${s + 1}" data-debt="${state.debts[s]}"`, right, y + 12, debtWidth, state.debts[s]));
    }
    out.push("</g>");
    return { width: Math.max(360, right + debtWidth + 6), height: top + 24 + state.shops * row, body: out.join("") };
  },

  say(state, step, t) {
    switch (step.kind) {
      case "table": return t.table(step.a, step.b);
      case "set": return t.set(step.a + 1, step.b);
      case "cell": return t.cell(step.a + 1, step.b + 1, step.c);
      default: return t.add(step.a + 1, state.q[step.a][step.b], state.prices[step.b], state.debts[step.a]);
    }
  },
};
