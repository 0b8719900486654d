// The player beside the terminal: each picture, drawn from a real run's
// steps, ends as the program printed it; the learner steps back and forth,
// with the source line of each step lit; a key program's picture follows its
// keys, held where the learner stepped back until the next step, and held
// while paused; the phone's width; the switch that hides it, kept; its
// script loaded only with a program that has a picture, after the first
// prompt.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");
const web = require("./browser.js");
const { stepKinds } = require("../player-build.js");

before(web.start);
after(web.stop);

// The player's position and how many steps it holds.
function position(page) {
  return page.evaluate(() => {
    const figure = document.querySelector("#player .picture");
    return { at: Number(figure.dataset.at), steps: Number(figure.dataset.steps) };
  });
}

async function pictureShown(page) {
  await page.locator("#player .picture svg").waitFor();
}

// The player's control `name` pressed (start, back, play, forward, end).
async function control(page, name) {
  await page.locator(`#player [data-control="${name}"]`).click();
}

// To the last step, once the program has reported `least` steps or more.
async function toEnd(page, least = 1) {
  await pictureShown(page);
  await page.waitForFunction((n) => Number(document.querySelector("#player .picture").dataset.steps) >= n, least);
  await control(page, "end");
  const { at, steps } = await position(page);
  assert.equal(at, steps);
}

// The values of the picture's array, in order.
function arrayShown(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll("#player [data-array] [data-place]")].map((cell) =>
      cell.dataset.value === undefined ? null : Number(cell.dataset.value)),
  );
}

const numbers = (line) => line.trim().split(/\s+/).map(Number);

// The line after `heading` on the screen, its last such.
function after_(screen, heading) {
  const lines = screen.split("\n");
  return lines[lines.lastIndexOf(heading) + 1];
}

const ringsShown = (page) => page.getAttribute("#player [data-rings]", "data-rings");

// ring-puzzle's last state printed: the last line of 0s and 1s.
function lastRings(screen) {
  return screen.split("\n").filter((line) => /^[01]+$/.test(line)).pop();
}

test("each picture's last state is what the program printed", async () => {
  const cases = [
    {
      name: "heap-sort",
      async run(page) {
        await web.waitForState(page, "ended");
      },
      async check(page, screen) {
        assert.deepEqual(await arrayShown(page), numbers(after_(screen, "Rendezés után")));
      },
    },
    {
      name: "quick-sort",
      async run(page) {
        await web.waitForState(page, "ended");
      },
      async check(page, screen) {
        assert.deepEqual(await arrayShown(page), numbers(after_(screen, "Rendezés után")));
        assert.equal(await page.locator("#player [data-stack] [data-range]").count(), 0, "the stack emptied");
      },
    },
    {
      name: "ring-puzzle",
      async run(page) {
        await web.answer(page, "A gyűrűk száma (1-9):", "3\n");
        // A key a state, to the end.
        let shown = await web.waitForScreen(page, (text) => text.includes("Kezdőállapot\n111"));
        while (!shown.includes(web.ended.hu)) {
          await web.press(page, "x");
          shown = await web.waitForScreen(page, (text) => text !== shown);
        }
      },
      async check(page, screen) {
        assert.equal(await ringsShown(page), lastRings(screen));
      },
    },
    {
      name: "paged-list",
      async run(page) {
        await web.answer(page, "Adatok száma (0-10):", "5\n");
        for (let i = 1; i <= 5; ++i) await web.answer(page, `${i}. adat:`, `${10 * i}\n`);
        await web.answer(page, "Egy képernyőn lévő adatok száma (1-10):", "2\n");
        await web.waitForScreen(page, web.pagedListWindow(1, 2));
        await web.press(page, "PageDown", "ArrowDown");
        await web.waitForScreen(page, web.pagedListWindow(4, 5));
      },
      async check(page, screen) {
        const shown = await page.evaluate(() =>
          [...document.querySelectorAll("#player [data-list] [data-shown='1']")].map((row) => Number(row.dataset.place)));
        const rows = screen.slice(screen.lastIndexOf("Ssz. Elem")).split("\n").slice(1);
        assert.deepEqual(shown, rows.map((row) => Number(/^\s*(\d+)\./.exec(row)[1])));
        assert.equal(await page.locator("#player [data-list] [data-place]").count(), 5, "the whole list");
      },
    },
    {
      name: "indexed-store",
      async run(page) {
        await web.waitForScreen(page, web.store.menu);
        for (const [id, info] of [["c", "abc"], ["a", "xyz"], ["é", "q"], ["b", "r"]]) {
          await web.store.add(page, id, info);
        }
        await web.press(page, "2");
        await web.answer(page, "Azonosító (max 1 karakter):", "c\n");
        await web.waitForScreen(page, web.store.menu);
        await web.store.listed(page);
      },
      async check(page, screen) {
        // The listing's index rows, "i.  X    N": the count first, the live
        // entries with their identifiers, the spare ones with their slots.
        const last = screen.slice(screen.lastIndexOf("Ind Az-ó Poz"));
        const listed = [...last.matchAll(/^(\d)\. {2}(.) {4}(\d)$/gm)].map((m) => [Number(m[1]), m[2].trim(), Number(m[3])]);
        assert.equal(listed.length, 6, last);
        const drawn = await page.evaluate(() =>
          [...document.querySelectorAll("#player [data-index] [data-pos]")].map((row) =>
            row.dataset.pos === "0"
              ? [0, "", Number(row.dataset.count)]
              : [Number(row.dataset.pos), row.dataset.key, Number(row.dataset.slot)]),
        );
        assert.deepEqual(drawn, listed);
        // Each live record's slot holds it, as the data file's listing says.
        const slots = await page.evaluate(() =>
          [...document.querySelectorAll("#player [data-slots] [data-key]")].map((s) => s.dataset.key));
        for (const [pos, key, slot] of listed.slice(1)) if (key !== "") assert.equal(slots[slot], key, `slot of ${pos}`);
      },
    },
  ];
  for (const c of cases) {
    const page = await web.openProgram(c.name);
    await c.run(page);
    await toEnd(page);
    await c.check(page, await web.screen(page));
    await web.close(page);
  }
});

test("stepping back and forth: the picture at each step, the step said, the source line lit", async () => {
  const page = await web.openProgram("heap-sort", { locale: "en-US" });
  await web.waitForState(page, "ended");
  const screen = await web.screen(page);
  await toEnd(page);
  const end = await page.innerHTML("#player .picture");
  await page.locator('#player [data-control="start"]').focus();
  await web.press(page, "Home");
  assert.deepEqual(await position(page).then((p) => p.at), 0);
  assert.deepEqual(await arrayShown(page), Array(10).fill(null), "nothing drawn before the first step");
  assert.equal(await page.textContent("#player .said"), "The start, before any step.");
  // The numbers drawn are the first ten steps, in order, as printed first.
  const lit = () => page.evaluate(() => {
    const line = document.querySelector("#player .source .lit");
    return line && { file: document.querySelector("#player .source .file").textContent, text: line.textContent };
  });
  const drawn = numbers(after_(screen, "Rendezés előtt"));
  for (let i = 1; i <= 10; ++i) {
    await web.press(page, "ArrowRight");
    assert.deepEqual(await arrayShown(page), [...drawn.slice(0, i), ...Array(10 - i).fill(null)], `step ${i}`);
    assert.equal((await lit()).file, "programs/heap-sort/heap_sort.cpp");
    assert.match((await lit()).text, /REPORT_STEP\(set, i, a\[i\], 0\);/, `step ${i}`);
  }
  assert.match(await page.textContent("#player .said"), /^10\/\d+: Place 10 is \d+ \(drawn\)\.$/);
  // Then the heap is built from the last parent up: a value sinks from place 5.
  await web.press(page, "ArrowRight");
  assert.match((await lit()).text, /REPORT_STEP\(sift, k, m, x\);/);
  assert.match(await page.textContent("#player .said"), new RegExp(`^11/\\d+: ${drawn[4]} sinks from place 5`));
  // Back and forth again: the same picture each way.
  const eleven = await page.innerHTML("#player .picture");
  await web.press(page, "ArrowLeft");
  assert.deepEqual(await arrayShown(page), drawn);
  await web.press(page, "ArrowRight");
  assert.equal(await page.innerHTML("#player .picture"), eleven);
  await web.press(page, "End");
  assert.equal(await page.innerHTML("#player .picture"), end);
  // A kind the page does not know, and one this picture does not take, are passed by.
  const before = await position(page);
  await page.evaluate((window) => {
    pageState.run.steps.push([999, 1, 2, 3, "programs/heap-sort/heap_sort.cpp", 1]);
    pageState.run.steps.push([window, 1, 2, 3, "programs/heap-sort/heap_sort.cpp", 1]);
    pageState.player.stepped();
  }, stepKinds(path.join(__dirname, "..", "..", "console", "steps.hpp")).indexOf("window"));
  assert.deepEqual(await position(page), before);
  assert.equal(await page.innerHTML("#player .picture"), end);
  // Played from the start at the fastest speed: the picture moves, and
  // nothing is said while it plays.
  await page.selectOption('#player [data-control="speed"]', "16");
  await web.press(page, "Home");
  const said = await page.textContent("#player .said");
  await control(page, "play");
  await page.waitForFunction(() => Number(document.querySelector("#player .picture").dataset.at) >= 5);
  assert.equal(await page.textContent("#player .said"), said);
  await web.press(page, "p");
  const paused = await position(page);
  await page.waitForTimeout(300);
  assert.deepEqual(await position(page), paused, "paused, it stays");
  await web.close(page);
});

test("a key program followed live: held where the learner steps back until its next step; paused, held", async () => {
  const page = await web.openProgram("ring-puzzle");
  await web.answer(page, "A gyűrűk száma (1-9):", "4");
  const terminal = page.locator("#terminal textarea");
  // The states printed, once the program has printed `count` of them.
  const states = (text) => text.split("\n").filter((line) => /^[01]{4}$/.test(line));
  const printed = async (count) => states(await web.waitForScreen(page, (text) => states(text).length === count)).pop();
  // The picture at `wanted`, within a few ticks of the player.
  const followed = async (wanted) => {
    const until = Date.now() + 10000;
    while ((await ringsShown(page)) !== wanted) {
      assert.ok(Date.now() < until, `the picture never followed to ${wanted}: ${await ringsShown(page)}`);
      await page.waitForTimeout(25);
    }
  };
  await pictureShown(page);
  await followed(await printed(1));
  await web.press(page, "x");
  await followed(await printed(2));
  await web.press(page, "x");
  const third = await printed(3);
  await followed(third);
  // A step back moves the picture only.
  const screen = await web.screen(page);
  await control(page, "back");
  assert.equal(await ringsShown(page), states(screen)[1]);
  assert.equal(await web.screen(page), screen, "the program is never rewound");
  await page.waitForTimeout(600);
  assert.equal(await ringsShown(page), states(screen)[1], "held there");
  // The next step the program reports brings it back to following.
  await terminal.focus();
  await web.press(page, "x");
  await followed(await printed(4));
  // Paused, the picture stays where it is while the program goes on.
  await control(page, "play");
  await terminal.focus();
  await web.press(page, "x");
  await printed(5);
  await page.waitForTimeout(600);
  assert.equal(await ringsShown(page), states(await web.screen(page))[3]);
  await control(page, "play");
  await followed(await printed(5));
  await web.close(page);
});

test("at a phone's width the picture is below the terminal, with nothing to scroll sideways; a tap steps", async () => {
  const page = await web.openProgram("quick-sort", { width: 360, height: 640, phone: true });
  await web.waitForState(page, "ended");
  await toEnd(page);
  const box = await page.evaluate(() => {
    const terminal = document.querySelector("#terminal").getBoundingClientRect();
    const player = document.querySelector("#player").getBoundingClientRect();
    return { terminalBottom: terminal.bottom, playerTop: player.top, playerRight: player.right, width: document.documentElement.scrollWidth };
  });
  assert.ok(box.playerTop >= box.terminalBottom, JSON.stringify(box));
  assert.ok(box.width <= 360 && box.playerRight <= 360, JSON.stringify(box));
  const { at } = await position(page);
  await page.locator('#player [data-control="back"]').tap();
  assert.equal((await position(page)).at, at - 1);
  await web.close(page);
});

test("the switch hides the picture, and the choice is kept; the player comes only with a picture, after the first prompt", async () => {
  let page = await web.openProgram("heap-sort");
  await pictureShown(page);
  // Asked for after the program's first output, never before.
  const order = await page.evaluate(() => ({
    output: performance.getEntriesByName("page:output")[0].startTime,
    player: performance.getEntriesByType("resource").find((e) => e.name.endsWith("/player/heap-sort.js")).startTime,
  }));
  assert.ok(order.player > order.output, JSON.stringify(order));
  await page.locator("#picture").click();
  assert.equal(await page.locator("#player").isVisible(), false);
  assert.equal(await page.getAttribute("#picture", "aria-expanded"), "false");
  const asked = [];
  page.on("request", (request) => asked.push(request.url()));
  await page.reload();
  await web.waitForState(page, "ended");
  await page.waitForTimeout(300);
  assert.equal(await page.locator("#player").isVisible(), false, "kept hidden");
  assert.deepEqual(asked.filter((url) => url.includes("/player/")), []);
  await page.locator("#picture").click();
  await pictureShown(page);
  await toEnd(page);
  // Started again, the picture is the new run's.
  await page.locator("#restart").click();
  await web.waitForState(page, "ended");
  const again = await position(page);
  assert.ok(again.at < again.steps, `replayed from its start: ${JSON.stringify(again)}`);
  await toEnd(page);
  assert.deepEqual(await arrayShown(page), numbers(after_(await web.screen(page), "Rendezés után")));
  await web.close(page);

  // A program that declares no picture (none of the sixteen now does not):
  // base-convert, its picture taken out of the page's list.
  page = await web.open("");
  await page.route("**/programs.js", async (route) => {
    const listed = await (await route.fetch()).text();
    const without = listed.replace(/(name: "base-convert",.*picture: )"[^"]*"/, '$1""');
    assert.notEqual(without, listed);
    await route.fulfill({ contentType: "text/javascript", body: without });
  });
  await page.goto(`${web.base()}?program=base-convert`);
  await web.waitForScreen(page, (text) => text.trim() !== "");
  await page.waitForTimeout(300);
  assert.equal(await page.locator("#picture").isVisible(), false);
  assert.equal(await page.locator("#player").isVisible(), false);
  assert.equal(await page.evaluate(() => performance.getEntriesByType("resource").some((e) => e.name.includes("/player/"))), false);
  await web.close(page);
});
