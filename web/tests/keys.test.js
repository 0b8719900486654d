// The page's terminal behaves as a terminal: the navigation keys and Esc at a
// key wait, an answer edited and re-asked, Ctrl-C at a key and at an answer,
// Ctrl-D at an answer.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const web = require("./browser.js");

before(web.start);
after(web.stop);

const { answer, pagedListWindow: window } = web;

test("paged-list: the navigation keys move the window, Esc ends at once", async () => {
  const page = await web.openProgram("paged-list");
  await answer(page, "Adatok száma (0-10):", "5");
  for (let i = 1; i <= 5; ++i) await answer(page, `${i}. adat:`, String(10 * i));
  await answer(page, "Egy képernyőn lévő adatok száma (1-10):", "2");
  await web.waitForScreen(page, window(1, 2));
  const moves = [
    ["ArrowDown", 2, 3],
    ["End", 4, 5],
    ["ArrowUp", 3, 4],
    ["Home", 1, 2],
    ["PageDown", 3, 4],
    ["PageUp", 1, 2],
  ];
  for (const [key, first, last] of moves) {
    const before = (await web.screen(page)).length;
    await web.press(page, key);
    await web.waitForScreen(page, (text) => text.length > before && text.endsWith(window(first, last)));
  }
  // Keys it does not take at the top are dropped, with nothing shown.
  const shown = await web.screen(page);
  await web.press(page, "ArrowUp", "ArrowLeft", "a");
  await page.waitForTimeout(200);
  assert.equal(await web.screen(page), shown);
  const pressed = Date.now();
  await web.press(page, "Escape");
  await web.waitForState(page, "ended");
  assert.ok(Date.now() - pressed < 1000, "Esc waited for more");
  assert.equal(await web.screen(page), `${shown}\n${web.ended.hu}`);
  await web.close(page);
});

test("text-pager: its own source, twenty lines a key, from its web build", async () => {
  const source = web.pagerSource();
  const page = await web.openProgram("text-pager");
  await web.waitForScreen(page, source.slice(0, 20).join("\n"));
  await web.press(page, "x");
  await web.waitForScreen(page, source.slice(0, 40).join("\n"));
  // A navigation key is two codes, so it answers two pauses: the last page's,
  // and the one at the end.
  await web.press(page, "PageDown");
  await web.waitForState(page, "ended");
  assert.equal(await web.screen(page), [...source.slice(0, -1), web.ended.hu].join("\n"));
  await web.close(page);
});

test("ring-puzzle: a key a state; Ctrl-C at a key ends it as at a terminal", async () => {
  const page = await web.openProgram("ring-puzzle");
  await answer(page, "A gyűrűk száma (1-9):", "3");
  await web.waitForScreen(page, "Kezdőállapot\n111");
  await web.press(page, "Enter");
  await web.waitForScreen(page, "1. lépés\n011");
  await web.press(page, "Control+C");
  await web.waitForState(page, "endedByCtrlC");
  // Unechoed, as keys are: only the page's word follows.
  assert.ok((await web.screen(page)).endsWith(`1. lépés\n011\n${web.ended.hu}`));
  assert.match(await page.locator("#status").textContent(), /Ctrl-C/);
  await web.close(page);
});

test("an answer is edited with Backspace; a wrong one is re-asked", async () => {
  const page = await web.openProgram("base-convert");
  const prompt = "A konvertálandó pozitív egész szám:";
  await web.waitForScreen(page, prompt);
  await web.type(page, "12x");
  await web.waitForScreen(page, `${prompt}12x`);
  await web.press(page, "Backspace", "Backspace");
  await web.waitForScreen(page, `${prompt}1`);
  await web.type(page, "3");
  await web.press(page, "Enter");
  await answer(page, "A számrendszer alapszáma (2-16):", "abc");
  await answer(page, "Hibás adat!\nA számrendszer alapszáma (2-16):", "17");
  await answer(page, "Hibás adat!\nA számrendszer alapszáma (2-16):", "2");
  await web.waitForState(page, "ended");
  assert.equal(
    await web.screen(page),
    [
      `${prompt}13`,
      "A számrendszer alapszáma (2-16):abc",
      "Hibás adat!",
      "A számrendszer alapszáma (2-16):17",
      "Hibás adat!",
      "A számrendszer alapszáma (2-16):2",
      "1101",
      web.ended.hu,
    ].join("\n"),
  );
  await web.close(page);
});

test("Ctrl-C at an answer ends the program, echoed as at a terminal", async () => {
  const page = await web.openProgram("digit-expr");
  await web.waitForScreen(page, "A kiértékelendő kifejezés:");
  await web.type(page, "1+");
  await web.press(page, "Control+C");
  await web.waitForState(page, "endedByCtrlC");
  assert.equal(await web.screen(page), `A kiértékelendő kifejezés:1+^C\n${web.ended.hu}`);
  await web.close(page);
});

test("Ctrl-D at an answer is the end of input", async () => {
  const page = await web.openProgram("mean-deviation");
  await answer(page, "Adatok száma (1-10):", "2");
  await web.waitForScreen(page, "1. adat:");
  await web.press(page, "Control+D");
  await web.waitForState(page, "ended");
  // The program's line break, and no result made of missing answers.
  assert.equal(await web.screen(page), `Adatok száma (1-10):2\n1. adat:\n${web.ended.hu}`);
  await web.close(page);
});

test("indexed-store: Ctrl-C at the menu and at an answer leave as key 0, the index saved", async () => {
  const menu = "Felvétel:1 Törlés:2 Kiírás:3 Kilépés:0";
  const page = await web.openProgram("indexed-store");
  await web.waitForScreen(page, menu);
  await web.press(page, "1");
  await answer(page, "Azonosító (max 1 karakter):", "a");
  await answer(page, "Információ (max 3 karakter):", "egy");
  await web.waitForScreen(page, `egy\n\n${menu}`);
  await web.press(page, "Control+C");
  await web.waitForState(page, "ended");

  // Started again: the store holds the record, and takes a second.
  await web.press(page, "Enter");
  await web.waitForState(page, "running");
  await web.waitForScreen(page, menu);
  await web.press(page, "1");
  await answer(page, "Azonosító (max 1 karakter):", "b");
  await answer(page, "Információ (max 3 karakter):", "két");
  await web.waitForScreen(page, `két\n\n${menu}`);
  await web.press(page, "1");
  await web.waitForScreen(page, "Azonosító (max 1 karakter):");
  await web.press(page, "Control+C");
  await web.waitForState(page, "ended");
  assert.ok((await web.screen(page)).endsWith(`Azonosító (max 1 karakter):^C\n${web.ended.hu}`));

  await page.locator("#restart").click();
  await web.waitForScreen(page, menu);
  await web.press(page, "3");
  await web.waitForScreen(page, (text) => text.includes("Adatfájl") && text.endsWith(menu));
  const listed = await web.screen(page);
  assert.match(listed, /\n0\. {2}a {4}egy\n1\. {2}b {4}két\n/);
  await web.close(page);
});

test("paged-list: a paste of any length is taken key by key, sequences whole", async () => {
  const page = await web.openProgram("paged-list");
  await answer(page, "Adatok száma (0-10):", "9");
  for (let i = 1; i <= 9; ++i) await answer(page, `${i}. adat:`, String(10 * i));
  await answer(page, "Egy képernyőn lévő adatok száma (1-10):", "2");
  await web.waitForScreen(page, window(1, 2));
  const cases = [
    // [pasted, the window's first and last row after it]
    ["\x1b[B".repeat(30), 8, 9],
    ["\x1b[A".repeat(25), 1, 2],
    ["\x1b[6~\x1b[6~\x1b[B", 6, 7],
    // A letter is dropped; the arrow in application mode and Ctrl-End count.
    ["x\x1bOB\x1b[1;5F", 8, 9],
    ["\x1b[H\x1b[B".repeat(40), 2, 3],
  ];
  for (const [pasted, first, last] of cases) {
    await web.paste(page, pasted);
    await web.waitForScreen(page, window(first, last));
    assert.equal(await web.state(page), "running", JSON.stringify(pasted));
  }
  // Esc at the end of a paste is Esc.
  await web.paste(page, "\x1b[B\x1b");
  await web.waitForState(page, "ended");
  assert.ok((await web.screen(page)).endsWith(`${window(3, 4)}\n${web.ended.hu}`));
  await web.close(page);
});

test("shop-debts: Backspace erases what it shows, wide characters included", async () => {
  const cases = [
    // [what is typed, Backspace as "\b", at "Neve:"; the name it gets]
    ["中😀\b\bab", "ab"],
    ["a中\bb", "ab"],
    ["👍x\b\bc", "c"],
    ["ke\u0301\ba", "ka"],
    ["x\u0303y\b\bé", "é"],
  ];
  // One page, the program started again for each case.
  const page = await web.openProgram("shop-debts");
  for (const [typed, name] of cases) {
    await page.locator("#restart").click();
    await web.waitForScreen(page, (text) => text === "Termékek száma (1-10):");
    await page.locator("#terminal textarea").focus();
    await answer(page, "Termékek száma (1-10):", "1");
    await answer(page, "Üzletek száma (1-20):", "1");
    await web.waitForScreen(page, "Neve:");
    for (const part of typed.split(/(\b)/)) {
      if (part === "\b") {
        await web.press(page, "Backspace");
      } else if (part !== "") {
        await web.type(page, part);
      }
    }
    await web.waitForScreen(page, `Neve:${name}`);
    // The cursor stands right after the answer, each wide character two cells.
    const cells = [...name].length + [...name].filter((c) => /\p{Emoji_Presentation}|中/u.test(c)).length;
    assert.equal(await page.evaluate(() => pageState.terminal.buffer.active.cursorX), "Neve:".length + cells, typed);
    await web.press(page, "Enter");
    await answer(page, "Egységára:", "1");
    await web.waitForScreen(page, `${name}:`);
    await web.type(page, "1");
    await web.press(page, "Enter");
    await web.waitForState(page, "ended");
    assert.match(await web.screen(page), new RegExp(`\\nNeve:${name}\\n[^]*\\n${name}:1\\n`), typed);
  }
  await web.close(page);
});

test("an answer wrapped past the margin is erased by Backspace as it was typed", async () => {
  const prompt = "A kiértékelendő kifejezés:";
  // [what is typed, given the terminal's width; Backspaces; what is left]
  const cases = [
    [(cols) => "1+".repeat(cols), () => 40, (cols) => "1+".repeat(cols).slice(0, 2 * cols - 40)],
    // Wide characters: a row the prompt leaves an odd number of cells ends
    // one short, and the next one starts the row after.
    [(cols) => "中".repeat(cols), (cols) => cols - 3, () => "中".repeat(3)],
    [(cols) => `${"a".repeat(cols)}😀😀`, () => 3, (cols) => "a".repeat(cols - 1)],
  ];
  // One page, the program started again for each case.
  const page = await web.openProgram("digit-expr", { width: 500, height: 700 });
  for (const [typed, erased, left] of cases) {
    await page.locator("#restart").click();
    await web.waitForScreen(page, (text) => text === prompt);
    await page.locator("#terminal textarea").focus();
    const cols = await page.evaluate(() => pageState.terminal.cols);
    await web.type(page, typed(cols));
    for (let i = erased(cols); i > 0; --i) await web.press(page, "Backspace");
    await web.type(page, "x");
    await web.waitForScreen(page, (text) => text === `${prompt}${left(cols)}x`);
    await web.press(page, "Control+C");
    await web.waitForState(page, "endedByCtrlC");
  }
  await web.close(page);
});
