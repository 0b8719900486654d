// The page itself: the programs as their folders declare them, in either language, as the
// browser prefers and as switched; ?program= links; starting again; the
// keyboard alone; a phone's width.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const web = require("./browser.js");

before(web.start);
after(web.stop);

// The programs as their folders declare them, as the build read them.
const listed = web.programs().map((p) => ({ name: p.name, en: p.about, hu: p["about-hu"] }));

async function shownList(page) {
  return page.$$eval("#programs li a", (links) =>
    links.map((a) => ({
      name: a.querySelector("code").textContent,
      description: a.querySelector(".description").textContent,
      href: a.getAttribute("href"),
    })),
  );
}

test("the list: every program, in Hungarian for a Hungarian browser", async () => {
  assert.equal(listed.length, 16);
  for (const p of listed) assert.ok(p.en && p.hu, `${p.name} says what it does in both languages`);
  const page = await web.open("", { locale: "hu-HU" });
  assert.deepEqual(
    await shownList(page),
    listed.map((p) => ({ name: p.name, description: p.hu, href: `?program=${p.name}` })),
  );
  assert.equal(await page.getAttribute("html", "lang"), "hu");
  assert.equal(await page.locator("h1").textContent(), "Konzolos gyakorlatok");
  assert.equal(await page.locator("#language").textContent(), "English");
  await web.close(page);
});

test("the list in English for any other browser, and the switch both ways, kept", async () => {
  for (const locale of ["en-GB", "de-DE"]) {
    const page = await web.open("", { locale });
    assert.deepEqual(
      (await shownList(page)).map((p) => p.description),
      listed.map((p) => p.en),
      locale,
    );
    assert.equal(await page.getAttribute("html", "lang"), "en", locale);
    assert.equal(await page.locator("h1").textContent(), "Console exercises", locale);
    await web.close(page);
  }
  const page = await web.open("", { locale: "en-US" });
  await page.locator("#language").click();
  assert.equal(await page.getAttribute("html", "lang"), "hu");
  assert.deepEqual(
    (await shownList(page)).map((p) => p.description),
    listed.map((p) => p.hu),
  );
  await page.reload();
  assert.equal(await page.getAttribute("html", "lang"), "hu", "the choice is kept");
  await page.locator("#language").click();
  assert.equal(await page.locator("h1").textContent(), "Console exercises");
  await web.close(page);
});

test("?program= opens that program at once; one the list lacks is said", async () => {
  const page = await web.open("?program=circle-metrics", { locale: "en-US" });
  await web.waitForState(page, "running");
  assert.equal(await page.locator("#run-name").textContent(), "circle-metrics");
  assert.equal(
    await page.locator("#run-description").textContent(),
    listed.find((p) => p.name === "circle-metrics").en,
  );
  await web.waitForScreen(page, "A kör sugara:");
  // The terminal has the keys at once.
  await web.type(page, "1");
  await web.press(page, "Enter");
  await web.waitForState(page, "ended");
  assert.match(await page.locator("#status").textContent(), /^The program has ended\./);
  assert.ok((await web.screen(page)).endsWith(web.ended.en));
  await web.close(page);

  const unknown = await web.open("?program=nonesuch", { locale: "hu-HU" });
  assert.match(await unknown.locator("#intro").textContent(), /Nincs ilyen program: nonesuch/);
  assert.equal(await unknown.locator("#run").isHidden(), true);
  assert.equal((await shownList(unknown)).length, 16);
  await web.close(unknown);
});

// The page's scripts are modules bundled into a classic script, since a
// browser runs no module script from file://: opened from the disk, as it is
// built, the page lists the programs and runs one.
test("opened from the disk (file://), the page lists the programs and runs one", async () => {
  const page = await web.open("", { locale: "en-US" });
  const file = pathToFileURL(path.join(web.site, "index.html")).href;
  await page.goto(file);
  assert.equal((await shownList(page)).length, listed.length);
  await page.goto(`${file}?program=circle-metrics`);
  await web.waitForScreen(page, "A kör sugara:");
  await web.type(page, "1");
  await web.press(page, "Enter");
  await web.waitForState(page, "ended");
  await web.close(page);
});

// A program is its script and its WebAssembly beside it, served as
// application/wasm (so compiled as it arrives), and fetched once for the page:
// a start again asks for nothing.
// A program's files are fetched once for the page, whether the page's head
// began them (a link) or the page did (chosen in the list), and whether the
// host serves the WebAssembly as application/wasm (compiled as it arrives)
// or as anything else (compiled from its bytes).
test("a program's WebAssembly: a file of its own, fetched once, compiled however it is served", async () => {
  const cases = [
    { how: "by a link", wasmType: "application/wasm" },
    { how: "chosen in the list", wasmType: "application/wasm" },
    { how: "by a link", wasmType: "application/octet-stream" },
    { how: "chosen in the list", wasmType: "application/octet-stream" },
  ];
  for (const { how, wasmType } of cases) {
    const page = await web.open("", { locale: "en-US" });
    if (wasmType !== "application/wasm") {
      await page.route("**/bin/*.wasm", async (route) => {
        const response = await route.fetch();
        await route.fulfill({ response, headers: { ...response.headers(), "content-type": wasmType } });
      });
    }
    const asked = [];
    page.on("response", (response) => {
      const url = new URL(response.url());
      if (url.pathname.startsWith("/bin/")) asked.push([url.pathname, response.headers()["content-type"]]);
    });
    if (how === "by a link") {
      await page.goto(`${web.base()}?program=digit-expr`);
    } else {
      await page.locator('#programs a[href="?program=digit-expr"]').click();
    }
    await web.waitForScreen(page, (text) => text === "A kiértékelendő kifejezés:");
    assert.deepEqual(asked.sort(), [
      ["/bin/digit-expr.js", "text/javascript; charset=utf-8"],
      ["/bin/digit-expr.wasm", wasmType],
    ], `${how}, served as ${wasmType}`);
    asked.length = 0;
    await page.locator("#restart").click();
    await web.waitForScreen(page, (text) => text === "A kiértékelendő kifejezés:");
    await page.locator("#terminal textarea").focus();
    await web.type(page, "1+2");
    await web.press(page, "Enter");
    await web.waitForState(page, "ended");
    assert.match(await web.screen(page), /^A kiértékelendő kifejezés:1\+2\nHelyes kifejezés, értéke:3\n/);
    assert.deepEqual(asked, [], `${how}, served as ${wasmType}: fetched again`);
    await web.close(page);
  }
  // Its script holds no WebAssembly of its own.
  const script = fs.readFileSync(path.join(web.site, "bin", "digit-expr.js"), "latin1");
  assert.doesNotMatch(script, /base64,AGFzbQ/);
});

test("under a program's terminal, how to give it its input: the keys it waits for, or answers", async () => {
  const cases = [
    ["paged-list", "en-US", /^Each key goes to the program at once: Esc, ↑, ↓, Home, End, PgUp, PgDn\. Ctrl-C/],
    ["indexed-store", "hu-HU", /^Minden billentyű azonnal a programhoz jut: 1, 2, 3, 0\. Ctrl-C/],
    ["ring-puzzle", "en-US", /^Each key goes to the program at once; any key goes on\. Ctrl-C/],
    ["text-pager", "hu-HU", /^Minden billentyű azonnal a programhoz jut, bármelyik továbbvisz\. Ctrl-C/],
    ["base-convert", "en-US", /^Type an answer and send it with Enter/],
  ];
  for (const [name, locale, says] of cases) {
    const page = await web.open(`?program=${name}`, { locale });
    await web.waitForState(page, "running");
    assert.match(await page.locator("#how").textContent(), says, name);
    await web.close(page);
  }
});

test("starting again: by Enter once ended, and by the button at any moment", async () => {
  const page = await web.openProgram("digit-expr");
  await web.waitForScreen(page, "A kiértékelendő kifejezés:");
  await web.type(page, "2*2");
  await web.press(page, "Enter");
  await web.waitForState(page, "ended");
  assert.match(await web.screen(page), /Hibás kifejezés!/);
  // A key other than Enter does nothing once it has ended.
  await web.press(page, "x");
  assert.equal(await web.state(page), "ended");
  await web.press(page, "Enter");
  await web.waitForState(page, "running");
  await web.waitForScreen(page, (text) => text === "A kiértékelendő kifejezés:");
  // In the middle of an answer, the button starts afresh.
  await web.type(page, "5-");
  await page.locator("#restart").click();
  await web.waitForScreen(page, (text) => text === "A kiértékelendő kifejezés:");
  await page.locator("#terminal textarea").focus();
  await web.type(page, "5-1");
  await web.press(page, "Enter");
  await web.waitForState(page, "ended");
  assert.match(await web.screen(page), /^A kiértékelendő kifejezés:5-1\nHelyes kifejezés, értéke:4\n/);
  await web.close(page);
});

test("with the keyboard alone: from the list into a program, and out of its terminal", async () => {
  const page = await web.open("", { locale: "hu-HU" });
  // Tab through the page's links to digit-expr.
  for (let i = 0; i < 40; ++i) {
    await page.keyboard.press("Tab");
    const focused = await page.evaluate(() => document.activeElement.textContent);
    if (focused.startsWith("digit-expr")) break;
  }
  await page.keyboard.press("Enter");
  await page.waitForURL("**/?program=digit-expr");
  await web.waitForState(page, "running");
  // The terminal has the focus from the start.
  await web.waitForScreen(page, "A kiértékelendő kifejezés:");
  await page.keyboard.type("1+2");
  await page.keyboard.press("Enter");
  await web.waitForState(page, "ended");
  await page.keyboard.press("Enter");
  await web.waitForScreen(page, (text) => text === "A kiértékelendő kifejezés:");
  // Tab leaves the terminal for the page's next control.
  await page.keyboard.press("Tab");
  assert.equal(await page.evaluate(() => document.activeElement.id), "restart");
  await web.close(page);
});

test("programs chosen in the list open in the same page and the same terminal; Back returns to the list", async () => {
  const page = await web.open("", { locale: "hu-HU" });
  await page.evaluate(() => (window.sameDocument = true));
  await page.locator('#programs a[href="?program=paged-list"]').click();
  await page.waitForURL("**/?program=paged-list");
  await web.waitForScreen(page, "Adatok száma (0-10):");
  // Not loaded again: what this document held is still there.
  assert.equal(await page.evaluate(() => window.sameDocument), true);
  assert.equal(await page.title(), "paged-list · Konzolos gyakorlatok");
  assert.match(await page.locator('#programs a[aria-current="page"]').textContent(), /^paged-list /);
  await page.evaluate(() => {
    window.firstTerminal = window.pageState.terminal;
    window.firstElement = window.pageState.terminal.element;
  });
  await web.type(page, "3");
  await web.press(page, "Enter");
  await web.waitForScreen(page, "1. adat:");
  // Another chosen while the first waits: the same terminal, with nothing
  // of the first's screen, its key bar or its title left.
  await page.locator('#programs a[href="?program=digit-expr"]').click();
  await page.waitForURL("**/?program=digit-expr");
  await web.waitForScreen(page, (text) => text === "A kiértékelendő kifejezés:");
  const reused = await page.evaluate(() => ({
    sameDocument: window.sameDocument,
    terminal: window.pageState.terminal === window.firstTerminal,
    element: window.pageState.terminal.element === window.firstElement,
    terminals: document.querySelectorAll("#terminal .xterm").length,
    keys: [...document.querySelectorAll("#keys button")].map((b) => b.dataset.key),
    current: [...document.querySelectorAll("#programs a[aria-current]")].map((a) => a.getAttribute("href")),
  }));
  assert.deepEqual(reused, {
    sameDocument: true, terminal: true, element: true, terminals: 1,
    keys: ["ctrlC", "ctrlD"], current: ["?program=digit-expr"],
  });
  assert.equal(await page.title(), "digit-expr · Konzolos gyakorlatok");
  assert.equal(await page.locator("#run-name").textContent(), "digit-expr");
  // The first, dropped where it waited, writes nothing more; the second runs.
  await page.locator("#terminal textarea").focus();
  await web.type(page, "1+2");
  await web.press(page, "Enter");
  await web.waitForState(page, "ended");
  assert.match(await web.screen(page), /^A kiértékelendő kifejezés:1\+2\nHelyes kifejezés, értéke:3\n/);
  // The store, with a part of its own, is a page of its own.
  await page.locator('#programs a[href="?program=indexed-store"]').click();
  await page.waitForURL("**/?program=indexed-store");
  await web.waitForState(page, "running");
  assert.equal(await page.evaluate(() => window.sameDocument), undefined);
  // Back: each a page loaded anew, as its address says.
  const shownAgain = (prompt) => page.waitForFunction(
    (p) => typeof window.screenText === "function" && window.screenText().trimEnd().endsWith(p), prompt);
  await page.goBack();
  await shownAgain("A kiértékelendő kifejezés:");
  await page.goBack();
  await shownAgain("Adatok száma (0-10):");
  await page.goBack();
  await web.waitForState(page, "list");
  assert.equal(await page.locator("#run").isHidden(), true);
  await web.close(page);
});

test("a phone's width: nothing wider than the screen, the terminal as wide as it", async () => {
  const page = await web.open("?program=column-purge", { width: 360, height: 740 });
  await web.waitForState(page, "running");
  const sizes = await page.evaluate(() => ({
    page: document.documentElement.scrollWidth,
    screen: window.innerWidth,
    terminal: document.querySelector("#terminal .xterm-screen").getBoundingClientRect().right,
  }));
  assert.ok(sizes.page <= sizes.screen, JSON.stringify(sizes));
  assert.ok(sizes.terminal <= sizes.screen, JSON.stringify(sizes));
  await web.close(page);
});

test("the key bar sends what a touch screen's keyboard lacks: the navigation keys, Esc, Ctrl-C", async () => {
  const page = await web.openProgram("paged-list", { width: 360, height: 740 });
  for (const [shown, typed] of [
    ["Adatok száma (0-10):", "3"],
    ["1. adat:", "10"],
    ["2. adat:", "20"],
    ["3. adat:", "30"],
    ["Egy képernyőn lévő adatok száma (1-10):", "2"],
  ]) {
    await web.waitForScreen(page, shown);
    await web.type(page, typed);
    await web.press(page, "Enter");
  }
  await web.waitForScreen(page, "  1. 10\n  2. 20");
  await page.getByRole("button", { name: "↓" }).tap();
  await web.waitForScreen(page, "  2. 20\n  3. 30");
  await page.getByRole("button", { name: "Home" }).tap();
  await web.waitForScreen(page, "  2. 20\n  3. 30\n\nSsz. Elem\n  1. 10\n  2. 20");
  await page.getByRole("button", { name: "Esc" }).tap();
  await web.waitForState(page, "ended");
  await web.close(page);

  // A program that reads answers has no navigation keys there, but Ctrl-C.
  const answers = await web.openProgram("circle-metrics", { width: 360, height: 740 });
  assert.deepEqual(await answers.locator("#keys button").allTextContents(), ["Ctrl-C", "Ctrl-D"]);
  await web.waitForScreen(answers, "A kör sugara:");
  await answers.getByRole("button", { name: "Ctrl-C" }).tap();
  await web.waitForState(answers, "endedByCtrlC");
  await web.close(answers);
});

test("only the page's own languages count, in the address or kept, whatever the name", async () => {
  // [how the value is given, the page's address, the value]
  const cases = [];
  for (const value of ["constructor", "__proto__", "toString", "", "HU"]) {
    cases.push(["address", `?lang=${encodeURIComponent(value)}`, value]);
    cases.push(["kept", "", value]);
  }
  cases.push(["address", "?program=indexed-store&lang=__proto__", "__proto__"]);
  cases.push(["kept", "?program=indexed-store", "constructor"]);
  // A browser that prefers English: what the page falls back to. One page
  // goes to each address in turn, its storage set first.
  const page = await web.open("", { locale: "en-US" });
  for (const [how, query, value] of cases) {
    const name = `${how} ${JSON.stringify(value)} ${query}`;
    await page.evaluate((kept) => {
      localStorage.clear();
      if (kept !== null) localStorage.setItem("language", kept);
    }, how === "kept" ? value : null);
    await page.goto(web.base() + query);
    assert.equal(await page.getAttribute("html", "lang"), "en", name);
    assert.equal(await page.locator("#language").textContent(), "Magyar", name);
    assert.equal(await page.locator("h1").textContent(), "Console exercises", name);
    assert.deepEqual(
      (await shownList(page)).map((p) => p.description),
      listed.map((p) => p.en),
      name,
    );
    if (query.includes("indexed-store")) {
      await web.waitForScreen(page, "Felvétel:1 Törlés:2 Kiírás:3 Kilépés:0");
      assert.equal(await page.title(), "indexed-store · Console exercises", name);
      assert.equal(await page.locator("#status").textContent(), "The program is running.", name);
    }
  }
  await web.close(page);
});

test("a ?program= the page lacks is refused by its own list, said readably, and wraps", async () => {
  const choose = "Az alábbiak közül lehet választani.";
  const cases = [
    // [the name as the address gives it, what the page says]
    ["constructor", `Nincs ilyen program: constructor. ${choose}`],
    ["__proto__", `Nincs ilyen program: __proto__. ${choose}`],
    ["toString", `Nincs ilyen program: toString. ${choose}`],
    ["", `A cím nem nevez meg programot (a ?program= üres). ${choose}`],
    ["x".repeat(10000), `Nincs ilyen program: ${"x".repeat(40)}…. ${choose}`],
    ["ő".repeat(39), `Nincs ilyen program: ${"ő".repeat(39)}. ${choose}`],
    ["%1B%5B31m%E2%80%AEab%0A", `Nincs ilyen program: \ufffd[31m\ufffdab\ufffd. ${choose}`],
  ];
  // A phone's width, one page going to each address in turn.
  const page = await web.open("", { locale: "hu-HU", width: 360, height: 740 });
  for (const [asked, said] of cases) {
    await page.goto(`${web.base()}?program=${asked}`);
    const name = asked.slice(0, 50);
    assert.equal(await page.locator("#intro").textContent(), said, name);
    assert.equal(await page.locator("#run").isHidden(), true, name);
    assert.equal(await web.state(page), "list", name);
    assert.equal((await shownList(page)).length, 16, name);
    const sizes = await page.evaluate(() => ({
      page: document.documentElement.scrollWidth,
      screen: window.innerWidth,
      intro: document.querySelector("#intro").scrollWidth,
      box: document.querySelector("#intro").clientWidth,
    }));
    assert.ok(sizes.page <= sizes.screen && sizes.intro <= sizes.box, `${name}: ${JSON.stringify(sizes)}`);
  }
  await web.close(page);
  const english = await web.open("?program=", { locale: "en-US" });
  assert.equal(
    await english.locator("#intro").textContent(),
    "The address names no program (?program= is empty). Choose one of these.",
  );
  await web.close(english);
});

// The terminal is set up while the list is read, laid out unseen as wide as
// it will be shown: a program chosen then finds it as wide as it needs
// (a resize then would lay out and draw every row again). On a wide screen
// the list stands beside the program, in a column of its own; the program's
// picture beside its terminal where there is room, below it on a phone.
test("chosen in the list: the terminal as wide as set up, the list beside a wide screen's program", async () => {
  const cases = [
    { width: 1400, listBeside: true, pictureBeside: true },
    { width: 1100, listBeside: false, pictureBeside: true },
    { width: 800, listBeside: false, pictureBeside: false },
    { width: 360, listBeside: false, pictureBeside: false },
  ];
  for (const { width, listBeside, pictureBeside } of cases) {
    const page = await web.open("", { width, height: 900 });
    await page.waitForFunction(() => window.pageState.terminal !== null);
    const before = await page.evaluate(() => {
      window.resizes = [];
      window.pageState.terminal.onResize((size) => window.resizes.push(size));
      return window.pageState.terminal.cols;
    });
    await page.locator('#programs a[href="?program=heap-sort"]').click();
    await web.waitForState(page, "ended");
    await page.waitForSelector("#player .picture svg");
    const laid = await page.evaluate(() => {
      const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
      return {
        cols: window.pageState.terminal.cols,
        resizes: window.resizes,
        run: box("run"), chooser: box("chooser"), terminal: box("terminal"), player: box("player"),
        page: document.documentElement.scrollWidth,
      };
    });
    const where = `at ${width} px: ${JSON.stringify(laid)}`;
    assert.deepEqual(laid.resizes, [], where);
    assert.equal(laid.cols, before, where);
    assert.ok(laid.page <= width, where);
    if (listBeside) {
      assert.ok(laid.run.right <= laid.chooser.left && laid.chooser.top < laid.run.bottom, where);
    } else {
      assert.ok(laid.chooser.top >= laid.run.bottom, where);
    }
    if (pictureBeside) {
      assert.ok(laid.player.left >= laid.terminal.right && laid.player.top < laid.terminal.bottom, where);
    } else {
      assert.ok(laid.player.top >= laid.terminal.bottom, where);
    }
    await web.close(page);
  }
});

// What the page measures of itself (web/site/timing.js, read by the bench):
// the time to the first prompt from the choice, the phases of the start in
// their order, and nothing the page drew before the program wrote counted.
// Chosen at once, before the list's page was idle, and after it was.
test("the page's own time to the first prompt: from the choice to the program's first text drawn", async () => {
  for (const wait of [0, 1500]) {
    const page = await web.open("");
    await page.waitForTimeout(wait);
    await page.locator('#programs a[href="?program=digit-expr"]').click();
    await web.waitForScreen(page, (text) => text === "A kiértékelendő kifejezés:");
    const times = await page.evaluate(() => window.pageTimes);
    const where = `after ${wait} ms: ${JSON.stringify(times)}`;
    const { phases } = times;
    assert.equal(times.firstPrompt, phases.shown, where);
    const order = ["script", "compiled", "ready", "main", "output", "shown"];
    for (const phase of order) assert.ok(Number.isFinite(phases[phase]) && phases[phase] > 0, where);
    for (let i = 1; i < order.length; ++i) assert.ok(phases[order[i - 1]] <= phases[order[i]], where);
    assert.ok(phases.fetched <= phases.compiled, where);
    await web.close(page);
  }
  // By a link: counted from the page's start, the same way.
  const page = await web.open("?program=digit-expr");
  await web.waitForScreen(page, (text) => text === "A kiértékelendő kifejezés:");
  const { firstPrompt, phases } = await page.evaluate(() => window.pageTimes);
  assert.ok(phases.page <= phases.terminal && phases.output <= firstPrompt && firstPrompt === phases.shown,
            JSON.stringify(phases));
  await web.close(page);
});
