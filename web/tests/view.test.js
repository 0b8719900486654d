// What the learner sees of the terminal: the page's focus ring when Tab
// reaches it; the line being typed in view at 200 % zoom, at a phone's
// width and above a phone's keyboard (the visual viewport); nothing wider
// than the screen.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const web = require("./browser.js");

before(web.start);
after(web.stop);

// An element's outline, as the browser draws it.
function ring(page, selector) {
  return page.evaluate((s) => {
    const style = getComputedStyle(document.querySelector(s));
    return {
      style: style.outlineStyle,
      width: style.outlineWidth,
      color: style.outlineColor,
      offset: style.outlineOffset,
    };
  }, selector);
}

test("Tab to the terminal: the page's focus ring around it, as around every other control", async () => {
  const page = await web.openProgram("digit-expr", { locale: "en-US" });
  await web.waitForScreen(page, "A kiértékelendő kifejezés:");
  // From the link before it, Tab.
  await page.locator("#back").focus();
  await page.keyboard.press("Tab");
  assert.equal(await page.evaluate(() => document.activeElement.closest("#terminal") !== null), true);
  const terminal = await ring(page, "#terminal");
  // The next control, reached by Tab, has the page's ring.
  await page.keyboard.press("Tab");
  assert.equal(await page.evaluate(() => document.activeElement.id), "restart");
  const restart = await ring(page, "#restart");
  assert.deepEqual(restart, { style: "solid", width: "3px", color: "rgb(240, 160, 32)", offset: "2px" });
  assert.deepEqual(terminal, restart);
  // Left, the terminal has none.
  assert.equal((await ring(page, "#terminal")).style, "none");
  // Back by Shift-Tab, it has it again.
  await page.keyboard.press("Shift+Tab");
  assert.deepEqual(await ring(page, "#terminal"), restart);
  await web.close(page);
});

// Where the cursor's row is, and the part of the page in view (the visual
// viewport: what a pinch zoom or a phone's keyboard leaves), in CSS pixels
// from the top of the layout viewport; and the page's width.
function view(page) {
  return page.evaluate(() => {
    const cursor = document.querySelector("#terminal .xterm-rows .xterm-cursor").getBoundingClientRect();
    const visual = window.visualViewport;
    return {
      top: cursor.top,
      bottom: cursor.bottom,
      viewTop: visual.offsetTop,
      viewBottom: visual.offsetTop + visual.height,
      scrollWidth: document.documentElement.scrollWidth,
      clientWidth: document.documentElement.clientWidth,
    };
  });
}

// Waits a little for the page to bring the cursor's row into view.
async function cursorInView(page, name) {
  let seen = null;
  for (let i = 0; i < 40; ++i) {
    seen = await view(page);
    if (seen.top >= seen.viewTop - 0.5 && seen.bottom <= seen.viewBottom + 0.5) return seen;
    await page.waitForTimeout(25);
  }
  assert.fail(`${name}: the cursor's row is out of view: ${JSON.stringify(seen)}`);
}

// mean-deviation's eleven answers: ten values and their count.
async function elevenAnswers(page, name, after = async () => {}) {
  await web.answer(page, "Adatok száma (1-10):", "10");
  await after();
  for (let k = 1; k <= 10; ++k) {
    await web.answer(page, `${k}. adat:`, String(k * 7));
    await after();
  }
  await web.waitForState(page, "ended");
  await cursorInView(page, `${name}, at the end`);
}

test("200 % zoom and a phone's width: the line being typed in view, nothing wider than the screen", async () => {
  for (const [width, height] of [[640, 400], [360, 640]]) {
    const name = `${width}x${height}`;
    const page = await web.openProgram("mean-deviation", { locale: "hu-HU", width, height });
    await elevenAnswers(page, name, () => cursorInView(page, name));
    const seen = await view(page);
    assert.ok(seen.scrollWidth <= seen.clientWidth, `${name}: ${JSON.stringify(seen)}`);
    // The list and the store, with its files' bytes, fit too.
    for (const query of ["", "?program=indexed-store"]) {
      await page.goto(web.base() + query);
      if (query !== "") {
        await web.waitForScreen(page, web.store.menu);
        await page.locator("#terminal textarea").focus();
        await web.store.add(page, "q", "www");
        await cursorInView(page, `${name} ${query}`);
      }
      const widths = await page.evaluate(() => [
        document.documentElement.scrollWidth,
        document.documentElement.clientWidth,
      ]);
      assert.ok(widths[0] <= widths[1], `${name} ${query}: ${widths}`);
    }
    await web.close(page);
  }
});

// A phone's on-screen keyboard leaves the page as it is and shrinks the part
// of it in view, the visual viewport. So does a pinch zoom, which the
// browser's protocol can do (Emulation.setPageScaleFactor): the page sees
// only its visualViewport change, no window resize.
test("a phone: the line being typed stays above what covers the page's lower half", async () => {
  const page = await web.openProgram("mean-deviation", { phone: true, width: 360, height: 640 });
  await web.answer(page, "Adatok száma (1-10):", "10");
  for (let k = 1; k <= 6; ++k) await web.answer(page, `${k}. adat:`, String(k));
  await web.waitForScreen(page, "7. adat:");
  const before = await cursorInView(page, "before");
  // The view shrinks to its upper 40 %, as under a keyboard; the cursor's
  // row was below that.
  const scale = 2.5;
  assert.ok(before.bottom > before.viewTop + (before.viewBottom - before.viewTop) / scale, JSON.stringify(before));
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Emulation.setPageScaleFactor", { pageScaleFactor: scale });
  await page.waitForFunction((s) => window.visualViewport.scale === s, scale);
  await cursorInView(page, "after the view shrank");
  for (let k = 7; k <= 10; ++k) {
    await web.answer(page, `${k}. adat:`, String(k));
    await cursorInView(page, `answer ${k}`);
  }
  await web.waitForState(page, "ended");
  await cursorInView(page, "at the end");
  await web.close(page);
});
