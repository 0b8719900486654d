// The page for a learner with a screen reader: axe-core finds nothing against
// WCAG 2.1 AA on the list, the store and every program's page (with its
// picture's player, where it has one); the switch
// that turns on the terminal's screen-reader mode, kept as the language is;
// the programs' text marked Hungarian whatever the page's language; a
// heading for each program's page and a label for its terminal.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { AxeBuilder } = require("@axe-core/playwright");
const web = require("./browser.js");

before(web.start);
after(web.stop);

const WCAG21AA = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"];

// axe-core's violations on the page as it is now, each as its rule, what it
// says and where, so that a failure names them.
async function violations(page) {
  const results = await new AxeBuilder({ page }).withTags(WCAG21AA).analyze();
  return results.violations.map((v) => ({
    rule: v.id,
    help: v.help,
    where: v.nodes.map((node) => node.target.join(" ")),
  }));
}

// What the terminal's input says it is, in each language.
const LABELS = {
  hu: "Terminál: a program párbeszéde, magyarul",
  en: "Terminal: the program's dialogue, in Hungarian",
};

// The switch's state as the page shows and tells it.
function readerSwitch(page) {
  return page.evaluate(() => {
    const button = document.querySelector("#reader");
    return {
      pressed: button.getAttribute("aria-pressed"),
      shown: button.querySelector(".state").textContent,
      terminal: window.pageState.terminal?.options.screenReaderMode ?? null,
      tree: document.querySelector("#terminal .xterm-accessibility-tree") !== null,
    };
  });
}

async function firstPrompt(page) {
  await web.waitForScreen(page, (text) => text.trim() !== "");
}

test("axe: the list and the store, in both languages, violate nothing of WCAG 2.1 AA", async () => {
  for (const locale of ["hu-HU", "en-US"]) {
    const list = await web.open("", { locale });
    assert.deepEqual(await violations(list), [], `the list, ${locale}`);
    await web.close(list);

    const store = await web.open("?program=indexed-store", { locale });
    await web.waitForScreen(store, web.store.menu);
    // The English one with the screen-reader mode and the key bar on, and a
    // record stored, so that the files view shows rows.
    if (locale === "en-US") {
      await store.locator("#reader").click();
      await store.locator("#key-bar").click();
      await store.locator("#terminal textarea").focus();
      await web.store.add(store, "a", "xyz");
      await store.waitForFunction(() => document.querySelectorAll("#part tbody tr").length > 1);
    }
    assert.deepEqual(await violations(store), [], `the store, ${locale}`);
    await web.close(store);
  }
});

test("axe: every program's page violates nothing, languages, key bar and reader mode taking turns", async () => {
  const all = web.programs();
  for (const [i, program] of all.entries()) {
    const language = i % 2 === 0 ? "hu" : "en";
    const keyBar = (i >> 1) % 2 === 1;
    const reader = (i >> 2) % 2 === 1;
    const name = `${program.name} (${language}, key bar ${keyBar}, reader ${reader})`;
    const page = await web.openProgram(program.name, { locale: language === "hu" ? "hu-HU" : "en-US" });
    if (keyBar) await page.locator("#key-bar").click();
    if (reader) await page.locator("#reader").click();
    assert.equal(await page.locator("#keys").isVisible(), keyBar, name);
    await firstPrompt(page);
    // A program with a picture: judged with its player there, a step said.
    if (program.picture !== "") {
      await page.locator("#player .picture svg").waitFor();
      await page.locator('#player [data-control="end"]').focus();
      await page.keyboard.press("End");
      await page.locator("#player .said:not(:empty)").waitFor();
    }
    assert.deepEqual(await violations(page), [], name);
    // Its heading names the program; its terminal's input is labelled in the
    // page's language.
    await page.getByRole("heading", { level: 2, name: program.name, exact: true }).waitFor();
    assert.equal(await page.getAttribute("#terminal textarea", "aria-label"), LABELS[language], name);
    await web.close(page);
  }
});

test("the screen-reader switch: off at first, on at a click, kept, and off again", async () => {
  const page = await web.openProgram("circle-metrics", { locale: "en-US" });
  await firstPrompt(page);
  assert.deepEqual(await readerSwitch(page), { pressed: "false", shown: "off", terminal: false, tree: false });

  await page.locator("#reader").click();
  assert.deepEqual(await readerSwitch(page), { pressed: "true", shown: "on", terminal: true, tree: true });
  // Its rows hold what the screen shows, in Hungarian.
  await page.waitForFunction(() =>
    document.querySelector("#terminal .xterm-accessibility-tree").textContent.includes("A kör sugara:"));
  // What the program writes next is said, in Hungarian too.
  await page.locator("#terminal textarea").focus();
  await web.type(page, "1");
  await web.press(page, "Enter");
  await web.waitForState(page, "ended");
  await page.waitForFunction(() =>
    document.querySelector("#terminal .live-region").textContent.includes("Kerület:"));
  assert.equal(await page.evaluate(() => document.querySelector("#terminal .live-region").closest("[lang]").lang), "hu");

  // Kept, as the language is: on in the list, and in the next program from the start.
  // The list sets the terminal up ahead, unseen: in the mode, and out of a
  // screen reader's reach (nothing of it in the page's accessibility tree).
  await page.goto(web.base());
  await page.waitForFunction(() => window.pageState.terminal !== null);
  assert.deepEqual(await readerSwitch(page), { pressed: "true", shown: "on", terminal: true, tree: true });
  // Its input and rows are not heard: the list's sixteen items only.
  const heard = await page.locator("body").ariaSnapshot();
  assert.doesNotMatch(heard, /textbox/);
  assert.equal(heard.match(/- listitem/g).length, 16);
  await page.goto(`${web.base()}?program=digit-expr`);
  await firstPrompt(page);
  assert.deepEqual(await readerSwitch(page), { pressed: "true", shown: "on", terminal: true, tree: true });

  // In Hungarian the switch says so in Hungarian; off again, the tree is gone.
  await page.locator("#language").click();
  assert.equal(await page.locator("#reader").textContent(), "Képernyőolvasó mód: be");
  await page.locator("#reader").click();
  assert.deepEqual(await readerSwitch(page), { pressed: "false", shown: "ki", terminal: false, tree: false });
  await page.reload();
  await firstPrompt(page);
  assert.deepEqual(await readerSwitch(page), { pressed: "false", shown: "ki", terminal: false, tree: false });
  await web.close(page);
});

test("the programs' text is Hungarian on the English page; the terminal's label is the page's language", async () => {
  const page = await web.openProgram("base-convert", { locale: "en-US" });
  await page.locator("#reader").click();
  await firstPrompt(page);
  const langs = () =>
    page.evaluate(() => {
      const of = (selector) => document.querySelector(selector).closest("[lang]").lang;
      return {
        page: document.documentElement.lang,
        rows: of("#terminal .xterm-rows"),
        tree: of("#terminal .xterm-accessibility-tree"),
        said: of("#terminal .live-region"),
        input: of("#terminal textarea"),
        label: document.querySelector("#terminal textarea").getAttribute("aria-label"),
      };
    });
  assert.deepEqual(await langs(), {
    page: "en", rows: "hu", tree: "hu", said: "hu", input: "en", label: LABELS.en,
  });
  await page.locator("#language").click();
  assert.deepEqual(await langs(), {
    page: "hu", rows: "hu", tree: "hu", said: "hu", input: "hu", label: LABELS.hu,
  });
  await web.close(page);
});
