// The site once visited, kept by its service worker: every program and the
// store run with the network gone; a new build served after the old one
// replaces it whole, never file by file; and the browser can install it.
// These tests let the page have its worker (the others block it).
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const crypto = require("node:crypto");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const vm = require("node:vm");
const zlib = require("node:zlib");
const { AxeBuilder } = require("@axe-core/playwright");
const { chromium } = require("playwright-core");
const web = require("./browser.js");
const { serve } = require("../serve.js");
const { siteList, files, inList, WORKER } = require("../site-list.js");

const template = path.join(__dirname, "..", "site", "service-worker.js");
const top = fs.mkdtempSync(path.join(os.tmpdir(), "offline-"));

const servers = new Set();  // stopped at the end, whatever a test left

before(web.start);
after(async () => {
  await web.stop();
  for (const server of servers) await stop(server);
  fs.rmSync(top, { recursive: true, force: true });
});

// A server of `root` on `port` (0: any free one) that notes each request:
// its path, its status, and when it came and was answered, in order of
// answer. The first request for `held` is answered a second late.
async function noting(root, port = 0, held = null) {
  const server = await serve(root, port);
  servers.add(server);
  server.asked = [];
  const [handler] = server.listeners("request");
  server.removeAllListeners("request");
  server.on("request", (request, response) => {
    const asked = { path: new URL(request.url, "http://localhost").pathname, came: performance.now() };
    response.on("finish", () => {
      server.asked.push({ ...asked, status: response.statusCode, answered: performance.now() });
    });
    if (asked.path !== held) return handler(request, response);
    held = null;
    setTimeout(() => handler(request, response), 1000);
  });
  server.base = `http://127.0.0.1:${server.address().port}/`;
  return server;
}

// The server gone, its open connections too: the network is no longer there.
function stop(server) {
  servers.delete(server);
  return new Promise((resolve) => {
    server.close(resolve);
    server.closeAllConnections();
  });
}

// Once the page's worker has kept the site and runs it: the site's caches,
// each with the paths it holds.
function kept(page) {
  return page.evaluate(async () => {
    const registration = await Promise.race([
      navigator.serviceWorker.ready,
      new Promise((resolve, reject) => setTimeout(() => reject(new Error("no worker runs the page")), 30000)),
    ]);
    const worker = registration.active;
    if (worker.state !== "activated") {
      await new Promise((resolve) => {
        worker.addEventListener("statechange", () => worker.state === "activated" && resolve());
      });
    }
    const held = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      held[name] = (await cache.keys()).map((request) => new URL(request.url).pathname).sort();
    }
    return held;
  });
}

// The site's files, as the worker lists them.
const listed = (root) => files(root).filter(inList);

// Runs a program's declared dialogue to its end in `page`, opened at its
// address: typed key by key, a key at each pause still to come.
async function runDialogue(page, program) {
  await page.waitForFunction(() => !["list", "loading"].includes(document.body.dataset.state), null, {
    timeout: 15000,
  });
  assert.notEqual(await web.state(page), "failed", `${program.name} was not loaded`);
  await web.waitForScreen(page, (text) => text !== "");  // its first prompt
  await page.locator("#terminal textarea").focus();
  await web.typeDialogue(page, web.keysOf(program.dialogue, program.encoding));
  for (let pressed = 0; (await web.state(page)) === "running"; ++pressed) {
    assert.ok(pressed < 200, `${program.name} never ended`);
    await page.waitForTimeout(pressed === 0 ? 200 : 20);
    if ((await web.state(page)) === "running" && program.keys.includes("any")) await web.press(page, "x");
  }
  await web.waitForScreen(page, web.ended.hu);
}

test("once visited, every program and the store run with the network gone, the page reloaded", async (t) => {
  // The program's script held back: nothing is fetched for the cache meanwhile.
  const server = await noting(web.site, 0, "/bin/circle-metrics.js");
  const page = await web.open("?program=circle-metrics", { workers: true, base: server.base });
  await web.waitForScreen(page, "A kör sugara:");
  const started = Date.now();
  const fill = await kept(page);
  const filled = Date.now() - started;

  // The first visit asked for the page and its program only (its script and
  // its WebAssembly); the rest came for the cache once the program had started.
  const program = server.asked.find((asked) => asked.path === "/bin/circle-metrics.js");
  const early = server.asked.filter((asked) => asked.came < program.answered).map((asked) => asked.path);
  assert.deepEqual(
    early.filter((path) => path === `/${WORKER}` || path.startsWith("/bin/")).sort(),
    ["/bin/circle-metrics.js", "/bin/circle-metrics.wasm"],
    early.join(" "),
  );
  const worker = server.asked.findIndex((asked) => asked.path === `/${WORKER}`);
  const names = Object.keys(fill);
  assert.equal(names.length, 1, names.join(" "));
  assert.deepEqual(fill[names[0]], listed(web.site).map((file) => `/${file}`).sort());
  const fetched = server.asked.slice(worker + 1).filter((asked) => asked.status === 200);
  const bytes = fetched.reduce((sum, asked) => sum + fs.statSync(path.join(web.site, asked.path)).size, 0);
  t.diagnostic(
    `the cache's fill: ${fetched.length} files, ${bytes} bytes, kept within ${filled} ms of the first prompt`,
  );

  await page.context().setOffline(true);
  await stop(server);
  // The first page, which no worker runs, opens another program: a page the worker's.
  await page.locator('#programs li[data-name="digit-expr"] a').click();
  await page.waitForURL(/program=digit-expr/);
  await web.waitForScreen(page, "A kiértékelendő kifejezés:");
  await page.goBack();
  await web.waitForScreen(page, "A kör sugara:");
  await page.reload();
  await web.waitForScreen(page, "A kör sugara:");
  // The network is gone indeed: what the site has not is not there.
  assert.equal(await page.evaluate(() => fetch("nonesuch.txt").then(() => "fetched", () => "failed")), "failed");
  assert.deepEqual(page.errors.splice(0), ["Failed to load resource: net::ERR_INTERNET_DISCONNECTED"]);

  for (const program of web.programs()) {
    await page.goto(`${server.base}?program=${program.name}`);
    await runDialogue(page, program);
  }
  // From the list, where the program's script is loaded into the list's own page.
  await page.goto(server.base);
  await page.locator('#programs li[data-name="digit-expr"] a').click();
  await web.waitForScreen(page, "A kiértékelendő kifejezés:");
  // The store keeps a record it adds, offline as online.
  await page.goto(`${server.base}?program=indexed-store`);
  await web.waitForScreen(page, web.store.menu);
  await page.locator("#terminal textarea").focus();
  await web.store.add(page, "q", "ok");
  await web.store.restartStore(page);
  assert.ok((await web.store.listed(page)).ids.includes("q"));
  await web.close(page);
});

// ---- a new build served after the old one ----

// A copy of the site as a build of its own: each of its text files marked
// with `mark` (so that a response says which build it is of), and its worker
// made for them as the build makes it.
function build(mark) {
  const root = path.join(top, mark);
  if (fs.existsSync(root)) return { root, mark, id: siteList(template, root).build };
  fs.cpSync(web.site, root, { recursive: true });
  for (const file of listed(root)) {
    const full = path.join(root, file);
    const ending = path.extname(file);
    if ([".js", ".css"].includes(ending)) fs.appendFileSync(full, `\n/* build ${mark} */\n`);
    if (ending === ".html") fs.appendFileSync(full, `<!-- build ${mark} -->\n`);
    if (ending === ".webmanifest") {
      fs.writeFileSync(full, JSON.stringify({ ...JSON.parse(fs.readFileSync(full, "utf8")), mark: `build ${mark}` }));
    }
  }
  return { root, mark, id: siteList(template, root).build };
}

// A page's responses that say their build, in the order they came: each as
// [its page's build, its own, path] once read by builds(). Noted as they
// come, since their bodies are read in any order; a page's own document
// comes before what it asks for.
function follow(page) {
  const seen = [];
  page.on("response", (response) => {
    const request = response.request();
    const kind = response.headers()["content-type"] || "";
    if (!/javascript|css|html|json/.test(kind) || response.status() !== 200) return;
    seen.push({
      document: request.isNavigationRequest() && request.frame() === page.mainFrame(),
      path: new URL(response.url()).pathname,
      mark: response.text().then((body) => /build ([A-Z])/.exec(body)?.[1] ?? "none", () => "unread"),
    });
  });
  return seen;
}

async function builds(seen) {
  let document = null;
  const read = [];
  for (const response of seen) {
    const mark = await response.mark;
    if (response.document) document = mark;
    read.push([document, mark, response.path]);
  }
  return read;
}

// Whether every response read is of `build`, its page's too; there being some.
function allOf(read, build) {
  return read.length > 0 && read.every(([document, file]) => document === build && file === build);
}

function notice(page) {
  return page.locator("#update button");
}

test("a new build served after the old one: the old tabs keep theirs, the notice, and accepted, the new one whole", async () => {
  const [a, b] = [build("A"), build("B")];
  assert.notEqual(a.id, b.id);
  let server = await noting(a.root);
  const { base } = server;
  const old = await web.open("?program=circle-metrics", { workers: true, base });
  await web.waitForScreen(old, "A kör sugara:");
  assert.deepEqual(Object.keys(await kept(old)), [`site-${a.id}`]);
  const seenOld = follow(old);
  await old.reload();  // now run by the worker
  await web.waitForScreen(old, "A kör sugara:");
  // Its player's script read too (asked for after the first prompt), before the tab moves on.
  await old.locator("#player .picture svg").waitFor();

  // The server now serves the new build, on the same address.
  await stop(server);
  server = await noting(b.root, new URL(base).port);
  // The old tab goes on with its own build: another program (a page of its
  // own, the old worker's), which looks for a new worker meanwhile.
  await old.goto(`${base}?program=digit-expr`);
  await web.waitForScreen(old, "A kiértékelendő kifejezés:");
  await notice(old).waitFor({ timeout: 30000 });
  assert.match(await old.locator("#update").textContent(), /^Elkészült az oldal új változata\./);
  assert.equal(await old.locator("#update").getAttribute("role"), "status");
  // The new build is kept beside the old one, all of it from the new server.
  const both = await kept(old);
  assert.deepEqual(Object.keys(both).sort(), [`site-${a.id}`, `site-${b.id}`].sort());
  assert.deepEqual(both[`site-${b.id}`], listed(b.root).map((file) => `/${file}`).sort());
  // A program chosen in the list, its script loaded into the old page.
  await old.goto(base);
  await old.locator('#programs li[data-name="mean-deviation"] a').click();
  await web.waitForScreen(old, "Adatok száma (1-10):");
  // Another tab opened now is of the old build too, while one runs it.
  const other = await old.context().newPage();
  other.errors = [];
  const seenOther = follow(other);
  await other.goto(`${base}?program=base-convert`);
  await web.waitForScreen(other, (text) => text !== "");
  await notice(other).waitFor();
  // Said in the page's language, switched too, and nothing in it against WCAG 2.1 AA.
  await other.locator("#language").click();
  assert.match(await other.locator("#update").textContent(), /^A new version of the page is ready\. .* Use the new version$/);
  const axe = await new AxeBuilder({ page: other }).withTags(["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"]).analyze();
  assert.deepEqual(axe.violations.map((violation) => violation.id), []);
  const before = [...(await builds(seenOld)), ...(await builds(seenOther))];
  assert.ok(allOf(before, "A"), JSON.stringify(before));
  const [oldSeen, otherSeen] = [seenOld.length, seenOther.length];
  // And one that does not reload when the new build takes over (its
  // controllerchange kept from the page): it is refused whatever it asks for
  // then, never given the new build's files.
  const held = await old.context().newPage();
  await held.addInitScript(() => {
    navigator.serviceWorker.addEventListener("controllerchange", (event) => event.stopImmediatePropagation());
  });
  await held.goto(`${base}?program=base-convert`);
  await notice(held).waitFor();

  // Accepted in one tab: every tab reloads into the new build.
  const reloaded = [old, other].map((page) => page.waitForEvent("load"));
  await notice(old).click();
  await Promise.all(reloaded);
  const asked = () => fetch("page.js").then((response) => response.text(), () => "refused");
  assert.equal(await held.evaluate(asked), "refused");
  await held.close();
  await web.waitForScreen(old, "Adatok száma (1-10):");
  await web.waitForScreen(other, (text) => text !== "");
  assert.deepEqual(Object.keys(await kept(old)), [`site-${b.id}`]);
  for (const after of [seenOld.slice(oldSeen), seenOther.slice(otherSeen)]) {
    const read = await builds(after);
    assert.ok(allOf(read, "B") && read[0][2] === "/", JSON.stringify(read));
  }
  assert.equal(await old.locator("#update").textContent(), "");
  await stop(server);
  await web.close(other);
  await web.close(old);
});

test("the old build stays while a tab runs it, and the new one takes over once none does", async () => {
  const [a, b] = [build("A"), build("B")];
  let server = await noting(a.root);
  const { base } = server;
  const old = await web.open("?program=circle-metrics", { workers: true, base });
  await web.waitForScreen(old, "A kör sugara:");
  await kept(old);
  await stop(server);
  server = await noting(b.root, new URL(base).port);
  await old.reload();
  await notice(old).waitFor({ timeout: 30000 });
  const context = old.context();
  assert.deepEqual(old.errors, []);
  await old.close();
  // No tab runs the old build: the next page is the new one, from its cache.
  const next = await context.newPage();
  next.errors = [];
  const seen = follow(next);
  await stop(server);
  await context.setOffline(true);
  await next.goto(`${base}?program=base-convert`);
  await web.waitForScreen(next, (text) => text !== "");
  const read = await builds(seen);
  assert.ok(allOf(read, "B"), JSON.stringify(read));
  assert.deepEqual(Object.keys(await kept(next)), [`site-${b.id}`]);
  assert.equal(await next.locator("#update").textContent(), "");
  await web.close(next);
});

test("a server that changed during the fill: the worker keeps nothing of it, and the page goes on online", async () => {
  // The old build's worker, one of whose files the server has from the new build.
  const a = build("A");
  const mixed = path.join(top, "mixed");
  fs.cpSync(a.root, mixed, { recursive: true });
  fs.copyFileSync(path.join(build("B").root, "bin", "base-convert.js"), path.join(mixed, "bin", "base-convert.js"));
  const server = await noting(mixed);
  const page = await web.open("", { workers: true, base: server.base });
  await page.addInitScript(() => {
    window.workerStates = [];
    const register = ServiceWorkerContainer.prototype.register;
    ServiceWorkerContainer.prototype.register = async function (...args) {
      const registration = await register.apply(this, args);
      const worker = registration.installing;
      if (worker) worker.addEventListener("statechange", () => window.workerStates.push(worker.state));
      return registration;
    };
  });
  await page.goto(`${server.base}?program=circle-metrics`);
  await web.waitForScreen(page, "A kör sugara:");
  await page.waitForFunction(() => window.workerStates.length > 0 && window.workerStates.at(-1) === "redundant", null, {
    timeout: 30000,
  });
  assert.deepEqual(await page.evaluate(() => window.workerStates), ["redundant"]);
  assert.ok(server.asked.some((asked) => asked.path === "/bin/base-convert.js"));
  await page.reload();
  await web.waitForScreen(page, "A kör sugara:");
  assert.equal(await page.evaluate(() => navigator.serviceWorker.controller), null);
  await stop(server);
  await web.close(page);
});

// ---- installed ----

// A PNG's width and height, and its pixels' bytes, as inflated.
function pngSize(file) {
  const bytes = fs.readFileSync(file);
  assert.deepEqual([...bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], file);
  const width = bytes.readUInt32BE(16);
  const height = bytes.readUInt32BE(20);
  let data = Buffer.alloc(0);
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString("latin1", at + 4, at + 8);
    const crc = zlib.crc32(bytes.subarray(at + 4, at + 8 + length));
    assert.equal(crc, bytes.readUInt32BE(at + 8 + length), `${file}: ${type}'s CRC`);
    if (type === "IDAT") data = Buffer.concat([data, bytes.subarray(at + 8, at + 8 + length)]);
    at += 12 + length;
  }
  return { width, height, pixels: zlib.inflateSync(data).length };
}

test("installable: the browser finds no fault, and the manifest's icons are what it says", async () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(web.site, "manifest.webmanifest"), "utf8"));
  for (const icon of manifest.icons) {
    const [width, height] = icon.sizes.split("x").map(Number);
    const png = pngSize(path.join(web.site, icon.src));
    // Its size, and each row's filter byte and RGB pixels there.
    assert.deepEqual(png, { width, height, pixels: height * (1 + 3 * width) }, icon.src);
  }
  // A browser's own profile, as a learner's: an incognito one installs nothing.
  const profile = fs.mkdtempSync(path.join(top, "profile-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.SUITE_CHROMIUM || "/usr/bin/chromium",
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking"],
    locale: "en-US",
    serviceWorkers: "allow",
  });
  try {
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
    await page.goto(`${web.base()}?program=circle-metrics`);
    await web.waitForScreen(page, "A kör sugara:");
    await kept(page);
    await page.reload();
    await web.waitForScreen(page, "A kör sugara:");
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);
    const { errors: manifestErrors, data } = await cdp.send("Page.getAppManifest");
    assert.deepEqual(manifestErrors, []);
    assert.equal(JSON.parse(data).name, "Konzolos gyakorlatok");
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test("opened from the disk, with service workers allowed: no worker, nothing said wrong, a program runs", async () => {
  const page = await web.open("", { workers: true, locale: "en-US" });
  await page.goto(`${pathToFileURL(path.join(web.site, "index.html")).href}?program=circle-metrics`);
  await web.waitForScreen(page, "A kör sugara:");
  await web.type(page, "1");
  await web.press(page, "Enter");
  await web.waitForState(page, "ended");
  assert.equal(await page.evaluate(() => navigator.serviceWorker?.controller ?? null), null);
  assert.equal(await page.locator("#update").textContent(), "");
  await web.close(page);
});

// ---- the list the build makes ----

test("the worker's list: every file of the folder but the worker and the disk's WebAssembly scripts, each with its hash; the build's identity follows them", () => {
  const folder = fs.mkdtempSync(path.join(top, "list-"));
  fs.mkdirSync(path.join(folder, "bin"));
  fs.writeFileSync(path.join(folder, "index.html"), "<p>page</p>");
  fs.writeFileSync(path.join(folder, "bin", "one.wasm"), Buffer.from([0, 97, 115, 109]));
  fs.writeFileSync(path.join(folder, "bin", "one.wasm.js"), "var wasm = 'AGFzbQ==';");
  fs.writeFileSync(path.join(folder, WORKER), "an older worker");
  const sha = (file) => crypto.createHash("sha256").update(fs.readFileSync(path.join(folder, file))).digest("hex");
  const first = siteList(template, folder);
  assert.deepEqual(first.list, { "bin/one.wasm": sha("bin/one.wasm"), "index.html": sha("index.html") });
  // The worker written is a script, with the list and the identity in it.
  const worker = fs.readFileSync(path.join(folder, WORKER), "utf8");
  new vm.Script(worker);
  assert.ok(worker.includes(`const BUILD = "${first.build}";`));
  assert.ok(worker.includes(`"bin/one.wasm": "${sha("bin/one.wasm")}"`));
  assert.equal(siteList(template, folder).build, first.build, "made again from the same files");
  // A file added, or one changed: another build.
  fs.writeFileSync(path.join(folder, "bin", "two.js"), "two");
  const added = siteList(template, folder);
  assert.ok(Object.hasOwn(added.list, "bin/two.js"));
  assert.notEqual(added.build, first.build);
  fs.writeFileSync(path.join(folder, "index.html"), "<p>page!</p>");
  assert.notEqual(siteList(template, folder).build, added.build);
});
