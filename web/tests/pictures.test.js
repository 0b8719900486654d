// The pictures of the programs that read answers, and text-pager's: each
// drawn from a real run's steps in the page, its last state (the data-*
// attributes of its SVG) what the program printed; the runs are each
// program's declared dialogue and a few more, an empty line, a refused
// check and the extremes among them.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const web = require("./browser.js");

before(web.start);
after(web.stop);

// The screen's lines after the last line that is `heading` (all, for null),
// up to the page's word that the program has ended; no empty ones.
function printedAfter(screen, heading) {
  const lines = screen.split("\n");
  const end = lines.lastIndexOf(web.ended.hu);
  const from = heading === null ? 0 : lines.lastIndexOf(heading) + 1;
  return lines.slice(from, end < 0 ? lines.length : end).filter((line) => line !== "");
}

// The text after `label` on its last line on the screen, or null.
function printedValue(screen, label) {
  const line = screen.split("\n").filter((text) => text.startsWith(label)).pop();
  return line === undefined ? null : line.slice(label.length).trim();
}

// The data-* attributes of the first element of the picture `selector`
// finds, as { name: value } (only `names`), or of each of them with `all`.
function drawn(page, selector, names, all = false) {
  return page.evaluate(
    ({ selector, names, all }) => {
      const read = (element) => Object.fromEntries(names.filter((n) => n in element.dataset).map((n) => [n, element.dataset[n]]));
      const found = [...document.querySelectorAll(`#player .picture ${selector}`)];
      return all ? found.map(read) : found.length === 0 ? null : read(found[0]);
    },
    { selector, names, all },
  );
}

const lastLine = (screen) => printedAfter(screen, null).pop();
const windows1250 = new TextDecoder("windows-1250");

// For each program: what it printed, and what its picture shows at the end,
// each as one value to compare; `run` is the run's row below.
const PICTURES = {
  "text-pager": {
    printed(screen) {
      // The whole source listed, the last page on the screen above the end.
      const lines = web.pagerSource().slice(0, -1);
      const first = Math.floor((lines.length - 1) / 20) * 20 + 1;
      const page = lines.slice(first - 1).map((line) => line.trimEnd()).filter((line) => line !== "");
      assert.deepEqual(printedAfter(screen, null).slice(-page.length), page);
      return { lines: String(lines.length), first: String(first), last: String(lines.length) };
    },
    drawn: (page) => drawn(page, "[data-file]", ["lines", "first", "last"]),
  },
  "column-purge": {
    printed: (screen) => printedAfter(screen, "Az eredmény mátrix").map((row) => row.trim().split(/\s+/).map(Number)),
    async drawn(page) {
      const cells = await drawn(page, "[data-matrix] [data-row]", ["row", "col", "value"], true);
      const rows = [];
      for (const { row, col, value } of cells) (rows[row] ??= [])[col] = Number(value);
      return rows;
    },
  },
  "shop-debts": {
    printed: (screen) => printedAfter(screen, "Tartozások").map((line) => /^(\d+)\. üzlet:(-?\d+)$/.exec(line).slice(1)),
    drawn: async (page) => (await drawn(page, "[data-debts] [data-shop]", ["shop", "debt"], true)).map((d) => [d.shop, d.debt]),
  },
  "base-convert": {
    printed: (screen) => ({ digits: lastLine(screen) }),
    drawn: (page) => drawn(page, "[data-digits]", ["digits"]),
  },
  "digit-expr": {
    printed(screen, run) {
      const value = printedValue(screen, "Helyes kifejezés, értéke:");
      const verdict = value === null ? { valid: "0" } : { valid: "1", value };
      assert.ok(value !== null || screen.includes("Hibás kifejezés!"), screen);
      return { ...verdict, failsAt: run.failsAt ?? null };
    },
    async drawn(page) {
      const failed = await drawn(page, "[data-word] .fail", ["place"]);
      return { ...(await drawn(page, "[data-word]", ["valid", "value"])), failsAt: failed === null ? null : Number(failed.place) };
    },
  },
  "char-stats": {
    printed: (screen) =>
      printedAfter(screen, "A különböző jelek és darabszámuk:").map((line) => [line[0], Number(line.slice(1, 5))]),
    async drawn(page) {
      const { pairs } = await drawn(page, "[data-pairs]", ["pairs"]);
      return pairs.split(" ").filter((p) => p !== "").map((p) => {
        const [byte, count] = p.split(":").map(Number);
        return [windows1250.decode(Uint8Array.of(byte)), count];
      });
    },
  },
  "distinct-chars": {
    printed(screen) {
      const count = printedValue(screen, "A különböző karakterek száma:");
      assert.ok(count !== null || screen.includes("Nem megfelelő sztring!"), screen);
      return count === null ? { refused: "1" } : { refused: "0", count };
    },
    async drawn(page) {
      const { refused, count } = await drawn(page, "[data-seen]", ["refused", "count"]);
      return refused === "1" ? { refused } : { refused, count };
    },
  },
  "mean-deviation": {
    printed: (screen) => ({ mean: printedValue(screen, "Átlag :"), deviation: printedValue(screen, "Szórás:") }),
    drawn: (page) => drawn(page, "[data-result]", ["mean", "deviation"]),
  },
  "positive-stats": {
    printed(screen) {
      if (screen.includes("Nem volt pozitív adat!")) return { positives: "0" };
      return {
        maximum: printedValue(screen, "A pozitív adatok maximuma:"),
        average: printedValue(screen, "A pozitív adatok átlaga:"),
      };
    },
    async drawn(page) {
      const { positives, maximum, average } = await drawn(page, "[data-result]", ["positives", "maximum", "average"]);
      return positives === "0" ? { positives } : { maximum, average };
    },
  },
  "monotone-check": {
    printed(screen, run) {
      const verdict = lastLine(screen);
      assert.ok(["Monoton növők!", "Nem monoton növők!"].includes(verdict), screen);
      return { monotone: verdict === "Monoton növők!" ? "1" : "0", firstFall: String(run.firstFall ?? 0) };
    },
    drawn: (page) => drawn(page, "[data-values]", ["monotone", "firstFall"]),
  },
  "circle-metrics": {
    printed: (screen) => ({ area: printedValue(screen, "Terület:"), circumference: printedValue(screen, "Kerület:") }),
    drawn: (page) => drawn(page, "[data-circle]", ["area", "circumference"]),
  },
};

// The runs: a program's declared dialogue where no answers are given, each
// answer typed and sent with Enter.
const RUNS = [
  { name: "text-pager" },
  { name: "column-purge" },
  { name: "column-purge", answers: ["2", "4", "1", "1", "2", "7", "1", "1", "3", "7"] },  // two constant side by side
  { name: "shop-debts" },
  { name: "shop-debts", answers: ["2", "2", "a", "2147483647", "b", "-3", "2147483647", "5", "1", "1"] },  // past 2^53, exact
  { name: "base-convert" },
  { name: "base-convert", answers: ["0", "2"] },
  { name: "base-convert", answers: ["2147483647", "7"] },
  { name: "digit-expr" },
  { name: "digit-expr", answers: ["1+2*3"], failsAt: 3 },
  { name: "digit-expr", answers: ["12"] },  // an even length, refused before any character
  { name: "char-stats" },
  { name: "char-stats", answers: ["Kés, és még ő!"] },
  { name: "char-stats", answers: [""] },
  { name: "distinct-chars" },
  { name: "distinct-chars", answers: [""] },  // no step at all: none distinct
  { name: "distinct-chars", answers: ["ab é"] },
  { name: "mean-deviation" },
  { name: "mean-deviation", answers: ["3", "1", "2", "2"] },
  { name: "mean-deviation", answers: ["2", "2147483647", "-2147483648"] },
  { name: "mean-deviation", answers: ["8", "1", "0", "0", "0", "0", "0", "0", "0"] },  // a mean of 0.125: a tie, to even
  { name: "positive-stats" },
  { name: "positive-stats", answers: ["3", "-1", "0", "-0.5"] },  // none positive
  { name: "positive-stats", answers: ["0"] },  // no value, no step
  { name: "monotone-check" },
  { name: "monotone-check", answers: ["5", "1", "3", "2", "5", "4"], firstFall: 3 },
  { name: "circle-metrics" },
  { name: "circle-metrics", answers: ["1925"] },  // a product that lands near a tie
  { name: "circle-metrics", answers: ["0.125"] },
];

test("each picture ends as its program printed, over a table of runs", async () => {
  const programs = new Map(web.programs().map((p) => [p.name, p]));
  for (const run of RUNS) {
    const program = programs.get(run.name);
    assert.equal(program.picture, "picture.js", `${run.name} declares its picture`);
    const what = `${run.name} ${JSON.stringify(run.answers ?? "its dialogue")}`;
    const page = await web.openProgram(run.name);
    const keys = run.answers
      ? run.answers.map((answer) => [{ text: answer }, { key: "Enter" }]).flat()
      : web.keysOf(program.dialogue, program.encoding);
    await web.typeDialogue(page, keys);
    // A key a pause, to the end (text-pager's last page).
    for (const until = Date.now() + 15000; (await web.state(page)) === "running";) {
      assert.ok(Date.now() < until, `${what}: it never ended`);
      if (program.input === "keys") await web.press(page, "x");
      await page.waitForTimeout(50);
    }
    assert.equal(await web.state(page), "ended", what);
    await page.locator("#player .picture svg").waitFor();
    const screen = await web.screen(page);
    const picture = PICTURES[run.name];
    const printed = picture.printed(screen, run);
    // At its last step, every step the program reported taken.
    await page.locator('#player [data-control="end"]').focus();
    await web.press(page, "End");
    const [at, steps] = await page.evaluate(() => {
      const figure = document.querySelector("#player .picture");
      return [Number(figure.dataset.at), Number(figure.dataset.steps)];
    });
    assert.equal(at, steps, `${what}: at the last step`);
    assert.deepEqual(await picture.drawn(page), printed, `${what}\n${screen}`);
    await web.close(page);
  }
});
