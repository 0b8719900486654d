// Every program in the page: one whole dialogue, typed into its terminal
// as a learner types it and read off the screen, to the page's word that it
// has ended.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const web = require("./browser.js");

// heap-sort and quick-sort draw ten numbers from 0 to 20, then write them
// sorted by `order`.
function drawnAndSorted(order) {
  return (lines) => {
    assert.equal(lines.length, 5, lines.join("\n"));
    assert.equal(lines[0], "Rendezés előtt");
    assert.equal(lines[2], "Rendezés után");
    const drawn = lines[1].split(" ").map(Number);
    assert.equal(drawn.length, 10);
    for (const n of drawn) assert.ok(Number.isInteger(n) && n >= 0 && n <= 20, lines[1]);
    assert.equal(lines[3], [...drawn].sort(order).join(" "));
  };
}

before(web.start);
after(web.stop);

// Each step waits until the screen ends with `shown`, then types `typed`
// (text, then Enter when `enter` is not false) or presses `keys`.
const dialogues = {
  "indexed-store": {
    steps: [
      { shown: "Felvétel:1 Törlés:2 Kiírás:3 Kilépés:0", keys: ["1"] },
      { shown: "Azonosító (max 1 karakter):", typed: "k" },
      { shown: "Információ (max 3 karakter):", typed: "kő" },
      { shown: "Kilépés:0", keys: ["3"] },
      { shown: "Kilépés:0", keys: ["0"] },
    ],
    screen: [
      "",
      "Felvétel:1 Törlés:2 Kiírás:3 Kilépés:0",
      "Azonosító (max 1 karakter):k",
      "Információ (max 3 karakter):kő",
      "",
      "Felvétel:1 Törlés:2 Kiírás:3 Kilépés:0",
      "",
      "Indextábla",
      "Ind Az-ó Poz",
      "0.       1",
      "1.  k    0",
      "2.       1",
      "3.       2",
      "4.       3",
      "5.       4",
      "",
      "Adatfájl",
      "Ssz Az-ó Inf-ó",
      "0.  k    kő",
      "",
      "Elemek száma:1",
      "",
      "Felvétel:1 Törlés:2 Kiírás:3 Kilépés:0",
    ],
  },
  "paged-list": {
    steps: [
      { shown: "Adatok száma (0-10):", typed: "3" },
      { shown: "1. adat:", typed: "7" },
      { shown: "2. adat:", typed: "8" },
      { shown: "3. adat:", typed: "9" },
      { shown: "Egy képernyőn lévő adatok száma (1-10):", typed: "2" },
      { shown: "  2. 8", keys: ["Escape"] },
    ],
    screen: [
      "Adatok száma (0-10):3",
      "1. adat:7",
      "2. adat:8",
      "3. adat:9",
      "Egy képernyőn lévő adatok száma (1-10):2",
      "",
      "Ssz. Elem",
      "  1. 7",
      "  2. 8",
    ],
  },
  "heap-sort": { steps: [], check: drawnAndSorted((a, b) => b - a) },
  "quick-sort": { steps: [], check: drawnAndSorted((a, b) => a - b) },
  "ring-puzzle": {
    steps: [{ shown: "A gyűrűk száma (1-9):", typed: "2" }],
    keysUntilEnd: true,
    screen: ["A gyűrűk száma (1-9):2", "Kezdőállapot", "11", "1. lépés", "10", "2. lépés", "00"],
  },
  "digit-expr": {
    steps: [{ shown: "A kiértékelendő kifejezés:", typed: "9-2+4" }],
    screen: ["A kiértékelendő kifejezés:9-2+4", "Helyes kifejezés, értéke:11"],
  },
  "base-convert": {
    steps: [
      { shown: "A konvertálandó pozitív egész szám:", typed: "255" },
      { shown: "A számrendszer alapszáma (2-16):", typed: "16" },
    ],
    screen: [
      "A konvertálandó pozitív egész szám:255",
      "A számrendszer alapszáma (2-16):16",
      "FF",
    ],
  },
  "char-stats": {
    steps: [{ shown: "A sztring:", typed: "alma" }],
    screen: [
      "A sztring:alma",
      "A különböző jelek és darabszámuk:",
      "a   2 db",
      "l   1 db",
      "m   1 db",
    ],
  },
  "distinct-chars": {
    steps: [{ shown: "A sztring:", typed: "alma" }],
    screen: ["A sztring:alma", "A különböző karakterek száma:3"],
  },
  "text-pager": {
    steps: [],
    keysUntilEnd: true,
    // Its own source, from its web build: every line, as the file has it.
    screen: web.pagerSource().slice(0, -1),
  },
  "shop-debts": {
    steps: [
      { shown: "Termékek száma (1-10):", typed: "1" },
      { shown: "Üzletek száma (1-20):", typed: "2" },
      { shown: "Neve:", typed: "tej" },
      { shown: "Egységára:", typed: "300" },
      { shown: "tej:", typed: "2" },
      { shown: "tej:", typed: "5" },
    ],
    screen: [
      "Termékek száma (1-10):1",
      "Üzletek száma (1-20):2",
      "1. termék",
      "Neve:tej",
      "Egységára:300",
      "1. üzletnek szállított mennyiségek",
      "tej:2",
      "2. üzletnek szállított mennyiségek",
      "tej:5",
      "Tartozások",
      "1. üzlet:600",
      "2. üzlet:1500",
    ],
  },
  "column-purge": {
    steps: [
      { shown: "Sorok száma (1-10):", typed: "2" },
      { shown: "Oszlopok száma (1-10):", typed: "3" },
      { shown: "1. sor 1. elem:", typed: "1" },
      { shown: "1. sor 2. elem:", typed: "2" },
      { shown: "1. sor 3. elem:", typed: "3" },
      { shown: "2. sor 1. elem:", typed: "1" },
      { shown: "2. sor 2. elem:", typed: "5" },
      { shown: "2. sor 3. elem:", typed: "3" },
    ],
    screen: [
      "Sorok száma (1-10):2",
      "Oszlopok száma (1-10):3",
      "1. sor 1. elem:1",
      "1. sor 2. elem:2",
      "1. sor 3. elem:3",
      "2. sor 1. elem:1",
      "2. sor 2. elem:5",
      "2. sor 3. elem:3",
      "A megadott mátrix",
      "     1     2     3",
      "     1     5     3",
      "Az eredmény mátrix",
      "     2",
      "     5",
    ],
  },
  "mean-deviation": {
    steps: [
      { shown: "Adatok száma (1-10):", typed: "3" },
      { shown: "1. adat:", typed: "1" },
      { shown: "2. adat:", typed: "2" },
      { shown: "3. adat:", typed: "4" },
    ],
    screen: [
      "Adatok száma (1-10):3",
      "1. adat:1",
      "2. adat:2",
      "3. adat:4",
      "Átlag :2.33",
      "Szórás:1.25",
    ],
  },
  "positive-stats": {
    steps: [
      { shown: "Adatok száma:", typed: "3" },
      { shown: "1. adat:", typed: "-1" },
      { shown: "2. adat:", typed: "2.5" },
      { shown: "3. adat:", typed: "0" },
    ],
    screen: [
      "Adatok száma:3",
      "1. adat:-1",
      "2. adat:2.5",
      "3. adat:0",
      "A pozitív adatok maximuma:2.50",
      "A pozitív adatok átlaga:2.50",
    ],
  },
  "monotone-check": {
    steps: [
      { shown: "Adatok száma (>1):", typed: "3" },
      { shown: "1. adat:", typed: "1" },
      { shown: "2. adat:", typed: "2" },
      { shown: "3. adat:", typed: "2" },
    ],
    screen: ["Adatok száma (>1):3", "1. adat:1", "2. adat:2", "3. adat:2", "Monoton növők!"],
  },
  "circle-metrics": {
    steps: [{ shown: "A kör sugara:", typed: "2" }],
    screen: ["A kör sugara:2", "Terület:12.56", "Kerület:12.56"],
  },
};

for (const [name, dialogue] of Object.entries(dialogues)) {
  test(`${name}: a whole dialogue in the page`, async () => {
    const page = await web.openProgram(name);
    for (const step of dialogue.steps) {
      await web.waitForScreen(page, step.shown);
      if (step.keys) {
        await web.press(page, ...step.keys);
      } else {
        await web.type(page, step.typed);
        await web.press(page, "Enter");
      }
    }
    if (dialogue.keysUntilEnd) {
      // A key a screen, until the program has shown them all.
      for (let pressed = 0; (await web.state(page)) === "running"; ++pressed) {
        assert.ok(pressed < 200, "the program never ended");
        await web.press(page, "x");
        await page.waitForTimeout(20);
      }
    }
    await web.waitForScreen(page, web.ended.hu);
    assert.equal(await web.state(page), "ended");
    const shown = await web.screen(page);
    if (dialogue.check) {
      dialogue.check(shown.split("\n"));
    } else {
      assert.equal(shown, [...dialogue.screen, web.ended.hu].join("\n"));
    }
    await web.close(page);
  });
}
