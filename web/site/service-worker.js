// The site kept for use offline: every file of one build, in a cache of that
// build's own, served to the pages of that build. web/site-list.js writes
// the build's files (each with its SHA-256) and the build's identity into
// this script at build time, so a new build is a new worker to the browser.
//
// A new build's worker fills its own cache beside the old one, taking only
// files whose hash is its build's (a server updated again meanwhile fails
// the fill, which the browser tries again later), and then waits: it takes
// over once no tab runs the old build, or when a page asks it to (the
// learner accepted the "new version" notice; every page of the old build
// then reloads). A page is never given a file of another build than its own.
"use strict";
const BUILD = "@BUILD@";
const FILES = "@FILES@";  // a path in the site → its SHA-256, in hex
const CACHE = `site-${BUILD}`;

// Pages that were open before this worker took over, of an older build: what
// they ask for is refused, and they reload (offline.js).
const older = new Set();

const address = (file) => new URL(file, self.registration.scope).href;

async function sha256(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("");
}

// The file from the network, as a response to keep, or null where the
// server's is not this build's.
async function fetched(file) {
  const response = await fetch(address(file), { cache: "no-cache" });
  if (!response.ok) throw new Error(`${file}: ${response.status}`);
  const bytes = await response.arrayBuffer();
  if ((await sha256(bytes)) !== FILES[file]) return null;
  const type = response.headers.get("Content-Type");
  return new Response(bytes, { headers: type ? { "Content-Type": type } : {} });
}

// Every file of the build into its cache, a few at a time; those kept by a
// fill cut off before are kept.
async function fill() {
  const cache = await caches.open(CACHE);
  const kept = new Set((await cache.keys()).map((request) => request.url));
  const left = Object.keys(FILES).filter((file) => !kept.has(address(file)));
  const next = async () => {
    for (let file = left.shift(); file !== undefined; file = left.shift()) {
      const response = await fetched(file);
      if (response === null) throw new Error(`${file} is not of build ${BUILD}`);
      await cache.put(address(file), response);
    }
  };
  await Promise.all([next(), next(), next(), next()]);
}

self.addEventListener("install", (event) => event.waitUntil(fill()));

self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      for (const client of await self.clients.matchAll({ includeUncontrolled: true })) older.add(client.id);
      for (const name of await caches.keys()) {
        if (name.startsWith("site-") && name !== CACHE) await caches.delete(name);
      }
    })(),
  );
});

self.addEventListener("message", (event) => {
  if (event.data === "take over") self.skipWaiting();
});

// The site's own files from the cache; anything else (another address, a
// query to a file) from the network, as the page asked.
let opened = null;  // the build's cache, opened once for the worker's life
async function kept(file) {
  opened ??= caches.open(CACHE);
  const cached = await (await opened).match(address(file));
  if (cached) return cached;
  // Missing only where the browser dropped the cache: taken again, if the
  // server still has this build's.
  const response = await fetched(file);
  return response === null ? Response.error() : response;
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const scope = new URL(self.registration.scope);
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) {
    return;
  }
  let file;
  try {
    file = decodeURIComponent(url.pathname.slice(scope.pathname.length));
  } catch {
    return;
  }
  if (request.mode === "navigate") {
    // The page, whatever its query (?program=, ?lang=).
    if (file === "") file = "index.html";
  } else {
    if (older.has(event.clientId)) return event.respondWith(Response.error());
    if (url.search !== "") return;
  }
  if (!Object.hasOwn(FILES, file)) return;
  event.respondWith(kept(file));
});
