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

test("char-stats: what is seen is what it gets; a letter Windows-1250 lacks is left out, and said", async () => {
  const heading = "A különböző jelek és darabszámuk:";
  const cases = [
    // [how it is given: "type" or "paste", the text, the answer shown, the counts, what the note lists]
    // Composed at Enter: é is the byte 233, after z; a second mark has no
    // place in the code page.
    ["type", "ke\u0301z", "ke\u0301z", ["k   1 db", "z   1 db", "é   1 db"], ""],
    ["type", "e\u0301\u0301", "e\u0301", ["é   1 db"], "\u25cc\u0301"],
    ["type", "aЖ😀中b", "ab", ["a   1 db", "b   1 db"], "Ж 😀 中"],
    ["paste", "őЖe\u0301ű\n", "őe\u0301ű", ["é   1 db", "ő   1 db", "ű   1 db"], "Ж"],
    ["paste", "жж\n", "", [], "ж"],
  ];
  // One page, the program started again for each case.
  const page = await web.openProgram("char-stats");
  for (const [how, given, shown, counts, listed] of cases) {
    const name = `${how} ${JSON.stringify(given)}`;
    await web.waitForScreen(page, (text) => text === "A sztring:");
    await page.locator("#terminal textarea").focus();
    await web[how](page, given);
    if (how === "type") await web.press(page, "Enter");
    await web.waitForState(page, "ended");
    const note = page.locator("#refused");
    assert.equal(
      await web.screen(page),
      [`A sztring:${shown}`, heading, ...counts, web.ended.hu].join("\n"),
      name,
    );
    assert.equal(await note.isVisible(), listed !== "", name);
    if (listed !== "") {
      assert.match(await note.textContent(), new RegExp(`^Ezeket a karaktereket a char-stats nem tudja fogadni.*: ${listed}\\. `), name);
      assert.match(await note.textContent(), /Windows-1250/, name);
      await page.locator("#language").click();
      assert.match(await note.textContent(), new RegExp(`^char-stats cannot take these characters.*: ${listed}\\. `), name);
      await page.locator("#language").click();
    }
    // Started again, the note is gone with the run it was of.
    await page.locator("#restart").click();
    await web.waitForScreen(page, (text) => text === "A sztring:");
    assert.equal(await note.isVisible(), false, name);
  }
  await web.close(page);
});

test("char-stats: every character of Windows-1250's upper half reaches it as its own byte", async () => {
  // As the page's decoder knows the code page, and as the console's table does.
  const upper = new TextDecoder("windows-1250")
    .decode(Uint8Array.from({ length: 128 }, (_, i) => 128 + i))
    .replace(/[\x80-\x9f]/g, "");
  assert.equal([...upper].length, 123);
  for (const part of [upper.slice(0, 60), upper.slice(60)]) {
    const page = await web.openProgram("char-stats");
    await web.waitForScreen(page, "A sztring:");
    await web.paste(page, `${part}\n`);
    await web.waitForState(page, "ended");
    const shown = await web.screen(page);
    for (const character of part) assert.ok(shown.includes(`\n${character}   1 db`), `${character} counted once`);
    assert.ok(!shown.includes("\ufffd"), "nothing arrived as the unassigned byte");
    assert.equal(await page.locator("#refused").isVisible(), false);
    await web.close(page);
  }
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
