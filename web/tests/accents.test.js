// Accents both ways in the Windows-1250 programs: their letters show right on
// the page's UTF-8 terminal, and a typed letter reaches them as its one byte.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const web = require("./browser.js");

before(web.start);
after(web.stop);

async function counted(line) {
  const page = await web.openProgram("char-stats");
  await web.waitForScreen(page, "A sztring:");
  await web.type(page, line);
  await web.press(page, "Enter");
  await web.waitForState(page, "ended");
  const shown = await web.screen(page);
  await web.close(page);
  return shown;
}

test("char-stats: a typed é is the byte 233, counted once a letter and shown back", async () => {
  // In byte order: r (0x72), z (0x7A), é (0xE9), ő (0xF5). As UTF-8 the
  // accented letters would be two bytes each, and listed as four.
  assert.equal(
    await counted("őrző é"),
    [
      "A sztring:őrző é",
      "A különböző jelek és darabszámuk:",
      "    1 db",
      "r   1 db",
      "z   1 db",
      "é   1 db",
      "ő   2 db",
      web.ended.hu,
    ].join("\n"),
  );
});

test("char-stats: a letter Windows-1250 lacks arrives as one byte that shows as such", async () => {
  assert.equal(
    await counted("жж"),
    ["A sztring:жж", "A különböző jelek és darabszámuk:", "\ufffd   2 db", web.ended.hu].join("\n"),
  );
});

test("distinct-chars: an accented letter is one byte with its top bit set, refused", async () => {
  const page = await web.openProgram("distinct-chars");
  await web.waitForScreen(page, "A sztring:");
  await web.type(page, "kés");
  await web.press(page, "Enter");
  await web.waitForState(page, "ended");
  assert.equal(
    await web.screen(page),
    ["A sztring:kés", "Nem megfelelő sztring!", web.ended.hu].join("\n"),
  );
  await web.close(page);
});

test("indexed-store: an accented identifier and information go in and come out right", async () => {
  const menu = "Felvétel:1 Törlés:2 Kiírás:3 Kilépés:0";
  const page = await web.openProgram("indexed-store");
  await web.waitForScreen(page, menu);
  await web.press(page, "1");
  await web.answer(page, "Azonosító (max 1 karakter):", "ő");
  // Three letters, three bytes: within the limit only as Windows-1250.
  await web.answer(page, "Információ (max 3 karakter):", "űzé");
  await web.waitForScreen(page, menu);
  await web.press(page, "3");
  await web.waitForScreen(page, (text) => text.includes("Adatfájl") && text.endsWith(menu));
  assert.match(await web.screen(page), /\n1\. {2}ő {4}0\n[\s\S]*\n0\. {2}ő {4}űzé\n/);
  await web.press(page, "0");
  await web.waitForState(page, "ended");
  await web.close(page);
});
