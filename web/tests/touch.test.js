// Keys on a touch screen: on a phone the key bar is there from the start,
// with the keys each key program uses, and its buttons drive the program;
// the switch shows or hides it on any device, and the choice is kept.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const web = require("./browser.js");

before(web.start);
after(web.stop);

const phone = { width: 360, height: 740, phone: true };

const { answer, pagedListWindow: window } = web;

const source = web.pagerSource();

function buttons(page) {
  return page.locator("#keys button").allTextContents();
}

async function tap(page, label) {
  await page.locator("#keys button", { hasText: label }).tap();
}

// A button's label for each key a folder may declare (keys:), in Hungarian;
// a digit is its own.
const LABELS = {
  esc: "Esc", up: "↑", down: "↓", home: "Home", end: "End", pgup: "PgUp", pgdn: "PgDn",
  any: "Bármely billentyű",
};

test("a phone: each program's bar has the keys its folder declares, then Ctrl-C and Ctrl-D", async () => {
  for (const program of web.programs()) {
    const page = await web.openProgram(program.name, phone);
    assert.equal(await page.locator("#keys").isVisible(), true, program.name);
    assert.deepEqual(
      await buttons(page),
      [...program.keys.map((key) => LABELS[key] ?? key), "Ctrl-C", "Ctrl-D"],
      program.name,
    );
    await web.close(page);
  }
});

test("a phone: the key bar's buttons page paged-list to and fro, and Esc leaves", async () => {
  const page = await web.openProgram("paged-list", phone);
  assert.equal(await page.evaluate(() => matchMedia("(pointer: coarse)").matches), true);
  assert.equal(await page.locator("#keys").isVisible(), true);
  assert.deepEqual(await buttons(page), [
    "Esc", "↑", "↓", "Home", "End", "PgUp", "PgDn", "Ctrl-C", "Ctrl-D",
  ]);
  await answer(page, "Adatok száma (0-10):", "7");
  for (let i = 1; i <= 7; ++i) await answer(page, `${i}. adat:`, String(10 * i));
  await answer(page, "Egy képernyőn lévő adatok száma (1-10):", "3");
  await web.waitForScreen(page, window(1, 3));

  // A phone's keyboard is down: the terminal has no focus, and a tap gives it none.
  await page.evaluate(() => document.activeElement.blur());
  // Each tap shows the window anew, where the key moves it.
  const moves = [
    ["PgDn", 4, 6],
    ["PgDn", 5, 7],  // not past the last
    ["↑", 4, 6],
    ["Home", 1, 3],
    ["↓", 2, 4],
    ["End", 5, 7],
    ["PgUp", 2, 4],
    ["PgUp", 1, 3],  // not before the first
  ];
  for (const [label, first, last] of moves) {
    const before = (await web.screen(page)).length;
    await tap(page, label);
    await web.waitForScreen(
      page,
      (text) => text.length > before && text.endsWith(window(first, last)),
    );
  }
  // At the top, the keys that would go up are dropped: nothing is shown.
  const shown = await web.screen(page);
  await tap(page, "↑");
  await tap(page, "Home");
  await page.waitForTimeout(200);
  assert.equal(await web.screen(page), shown);

  await tap(page, "Esc");
  await web.waitForState(page, "ended");
  assert.equal(await web.screen(page), `${shown}\n${web.ended.hu}`);
  assert.notEqual(await page.evaluate(() => document.activeElement.tagName), "TEXTAREA");
  // Nothing is wider than the screen: the terminal fits it.
  const sizes = await page.evaluate(() => ({
    page: document.documentElement.scrollWidth,
    screen: window.innerWidth,
    terminal: document.querySelector("#terminal .xterm-screen").getBoundingClientRect().right,
  }));
  assert.ok(sizes.page <= sizes.screen && sizes.terminal <= sizes.screen, JSON.stringify(sizes));
  await web.close(page);
});

test("the pauses take the any-key button: ring-puzzle a state a tap, text-pager a page", async () => {
  const page = await web.openProgram("ring-puzzle", phone);
  assert.deepEqual(await buttons(page), ["Bármely billentyű", "Ctrl-C", "Ctrl-D"]);
  await answer(page, "A gyűrűk száma (1-9):", "2");
  await web.waitForScreen(page, "Kezdőállapot\n11");
  for (const [step, state] of [[1, "10"], [2, "00"]]) {
    await tap(page, "Bármely billentyű");
    await web.waitForScreen(page, `${step}. lépés\n${state}`);
  }
  // The last state's pause: one tap more ends it.
  assert.equal(await web.state(page), "running");
  await tap(page, "Bármely billentyű");
  await web.waitForState(page, "ended");
  assert.equal(
    await web.screen(page),
    ["A gyűrűk száma (1-9):2", "Kezdőállapot", "11", "1. lépés", "10", "2. lépés", "00", web.ended.hu].join("\n"),
  );
  // Once ended, the button does not start it again (Enter does).
  await tap(page, "Bármely billentyű");
  await page.waitForTimeout(200);
  assert.equal(await web.state(page), "ended");
  await web.close(page);

  const pager = await web.openProgram("text-pager", { ...phone, locale: "en-US" });
  assert.deepEqual(await buttons(pager), ["Any key", "Ctrl-C", "Ctrl-D"]);
  await web.waitForScreen(pager, source.slice(0, 20).join("\n"));
  await tap(pager, "Any key");
  await web.waitForScreen(pager, source.slice(0, 40).join("\n"));
  await web.close(pager);
});

test("the switch: hidden on a desktop until shown, kept; hidden on a phone when hidden", async () => {
  const page = await web.openProgram("paged-list", { locale: "en-US" });
  const toggle = page.locator("#key-bar");
  assert.equal(await page.locator("#keys").isVisible(), false);
  assert.equal(await toggle.textContent(), "Show the key buttons");
  assert.equal(await toggle.getAttribute("aria-expanded"), "false");
  await toggle.click();
  assert.equal(await page.locator("#keys").isVisible(), true);
  assert.equal(await toggle.textContent(), "Hide the key buttons");
  assert.equal(await toggle.getAttribute("aria-expanded"), "true");
  // A click on a button sends its key, and gives the terminal back its focus.
  await page.locator("#terminal textarea").focus();
  await answer(page, "Adatok száma (0-10):", "3");
  for (let i = 1; i <= 3; ++i) await answer(page, `${i}. adat:`, String(10 * i));
  await answer(page, "Egy képernyőn lévő adatok száma (1-10):", "2");
  await web.waitForScreen(page, window(1, 2));
  await page.locator("#keys button", { hasText: "End" }).click();
  await web.waitForScreen(page, `${window(1, 2)}\n${window(2, 3)}`);
  await web.press(page, "Home");
  await web.waitForScreen(page, `${window(2, 3)}\n${window(1, 2)}`);

  // Kept across a reload, in either language.
  await page.reload();
  await web.waitForState(page, "running");
  assert.equal(await page.locator("#keys").isVisible(), true);
  await page.locator("#language").click();
  assert.equal(await toggle.textContent(), "Billentyűgombok elrejtése");
  await toggle.click();
  assert.equal(await page.locator("#keys").isVisible(), false);
  assert.equal(await toggle.textContent(), "Billentyűgombok mutatása");
  await page.reload();
  await web.waitForState(page, "running");
  assert.equal(await page.locator("#keys").isVisible(), false);
  await web.close(page);

  const touched = await web.openProgram("base-convert", phone);
  assert.equal(await touched.locator("#keys").isVisible(), true);
  await touched.locator("#key-bar").tap();
  assert.equal(await touched.locator("#keys").isVisible(), false);
  await touched.reload();
  await web.waitForState(touched, "running");
  assert.equal(await touched.locator("#keys").isVisible(), false);
  await web.close(touched);
});
