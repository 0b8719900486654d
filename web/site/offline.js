// The site kept for use offline, and installable (service-worker.js, made by
// the build): the worker is registered once the first program has started,
// so that the first visit fetches only what it runs before the rest is
// fetched for the cache. Served from the disk (file://) or insecurely, a
// browser runs no service worker: the page goes on without.
//
// A page of an older build is told when a new one is ready (the notice, in
// #update): the new build takes over once no tab runs the old one, or when
// the learner accepts it here; every page of the old build then reloads, so
// that none goes on with the files of two builds.
import { TEXTS } from "./texts.js";

// None in a sandboxed frame either, where even asking for them throws.
const workers = (() => {
  try {
    return window.isSecureContext && /^https?:$/.test(location.protocol) ? navigator.serviceWorker : undefined;
  } catch {
    return undefined;
  }
})();
// Whether this page is run by a worker, of the build it was loaded with.
const controlled = Boolean(workers && workers.controller);
let registered = false;
// Whether a worker now keeps the site (it may not run this page).
let keeping = false;

// Once the first program has started: the site's files fetched for the cache.
export function keepOffline() {
  if (!workers || registered) return;
  registered = true;
  // Not kept (storage refused, workers blocked: then there may be no
  // registration at all): the page works online as before.
  workers.register("service-worker.js").then(
    (registration) => {
      if (!registration) return;
      keeping = true;
      watch(registration);
    },
    () => {},
  );
}

// Whether a program chosen now may be loaded into this page. Not where a
// worker keeps the site but does not run this page (the first visit's, once
// its first program has started): the program's files would come from the
// network, which may be gone, while a page of its own is the worker's.
export function loadsHere() {
  return controlled || !keeping;
}

function watch(registration) {
  const follow = (worker) => {
    if (!worker) return;
    if (worker.state === "installed") return offer(worker);
    worker.addEventListener("statechange", () => {
      if (worker.state === "installed") offer(worker);
    });
  };
  follow(registration.waiting);
  follow(registration.installing);
  registration.addEventListener("updatefound", () => follow(registration.installing));
}

// A new build is ready: said, with a button that lets it take over now.
function offer(worker) {
  if (!controlled) return;  // a page the old worker does not run takes no file from it
  const notice = document.getElementById("update");
  const words = TEXTS[document.documentElement.lang === "en" ? "en" : "hu"].page;
  const said = document.createElement("span");
  said.dataset.text = "newVersion";
  said.textContent = words.newVersion;
  const button = document.createElement("button");
  button.type = "button";
  button.dataset.text = "useNewVersion";
  button.textContent = words.useNewVersion;
  button.addEventListener("click", () => {
    button.disabled = true;
    worker.postMessage("take over");
  });
  // Into a live region that is there from the start, so that it is said.
  notice.replaceChildren(said, " ", button);
}

if (workers) {
  // Another build took over (accepted here or in another tab): this page is
  // of the old one, and reloads into the new.
  workers.addEventListener("controllerchange", () => {
    if (controlled) location.reload();
  });
  if (controlled) {
    workers.getRegistration().then((registration) => {
      if (!registration) return;
      watch(registration);
      // A page left open for long (a projector's) looks for a new build when shown again.
      document.addEventListener("visibilitychange", () => {
        if (document.visibilityState === "visible") registration.update().catch(() => {});
      });
    });
  }
}
