// How quick the page is, as the learner sees it, in milliseconds of the
// page's own clock (performance.now()), for the bench (web/bench.js) and for
// anyone at the browser's console:
//
// - pageTimes.firstPrompt: from the program being chosen (a click in the
//   list, or the start of a page opened by a link with ?program=) to its
//   first text drawn on the screen;
// - pageTimes.keys: for each key that changed the screen, from its keydown
//   to the terminal having the program's answer (parsed) and having drawn it
//   (shown).

const pageTimes = { firstPrompt: null, keys: [] };
window.pageTimes = pageTimes;

// When this page's program was chosen, on the clock of the epoch (each page
// has its own origin of time): in the list of the page before, kept for this
// one in the tab's session; or null, for a page opened by a link.
let chosenAt = (() => {
  try {
    const kept = sessionStorage.getItem("chosenAt");
    sessionStorage.removeItem("chosenAt");
    return kept === null ? null : Number(kept);
  } catch {
    return null;  // no storage: from this page's start
  }
})();

// A program chosen in the list: it opens in this page (the first chosen) or
// in a page of its own, which is told when as this one is left.
document.addEventListener("click", (event) => {
  if (event.target.closest && event.target.closest("#programs a")) {
    chosenAt = performance.timeOrigin + performance.now();
  }
}, true);
window.addEventListener("pagehide", () => {
  if (chosenAt === null) return;
  try {
    sessionStorage.setItem("chosenAt", String(chosenAt));
  } catch {
    // the next page's time is then taken from its own start
  }
});

function sinceChosen(now) {
  const since = chosenAt === null ? now : performance.timeOrigin + now - chosenAt;
  chosenAt = null;  // taken: a page left later was chosen later
  return since;
}

export function watchTimes(terminal) {
  let keyDown = null;  // the last key's keydown, while its answer is awaited
  let parsed = null;  // when that answer was in the terminal's buffer
  // Taken before xterm's own handler, at the dispatch of the key.
  document.addEventListener("keydown", () => {
    keyDown = performance.now();
    parsed = null;
  }, true);
  terminal.onWriteParsed(() => {
    if (keyDown !== null && parsed === null) parsed = performance.now();
  });
  terminal.onRender(() => {
    const now = performance.now();
    if (pageTimes.firstPrompt === null) {
      const buffer = terminal.buffer.active;
      for (let row = 0; row < buffer.length; ++row) {
        if (buffer.getLine(row).translateToString(true) !== "") {
          pageTimes.firstPrompt = sinceChosen(now);
          break;
        }
      }
    }
    if (keyDown !== null && parsed !== null) {
      pageTimes.keys.push({ parsed: parsed - keyDown, shown: now - keyDown });
      keyDown = null;
      parsed = null;
    }
  });
}
