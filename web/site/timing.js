// How quick the page is, as the learner sees it, in milliseconds of the
// page's own clock (performance.now()), for the bench (web/bench.js) and for
// anyone at the browser's console:
//
// - pageTimes.firstPrompt: from the program being chosen (a click in the
//   list, or the start of a page opened by a link with ?program=) to its
//   first text drawn on the screen;
// - pageTimes.phases: where the time to the first prompt went, each the time
//   since the program was chosen at which a step of its start was done
//   (phase(), below), for the breakdown the bench prints;
// - pageTimes.keys: for each key that changed the screen, from its keydown
//   to the terminal having the program's answer (parsed) and having drawn it
//   (shown).

const pageTimes = { firstPrompt: null, phases: {}, keys: [] };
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

// The choice the phases are counted from: that of the first prompt awaited.
let phasesFrom = chosenAt;

// A program chosen in the list: it opens in this page (the first chosen) or
// in a page of its own, which is told when as this one is left.
document.addEventListener("click", (event) => {
  if (event.target.closest && event.target.closest("#programs a")) {
    chosenAt = performance.timeOrigin + performance.now();
    phasesFrom = chosenAt;
    // Another program chosen in this page: its first prompt is awaited anew.
    pageTimes.firstPrompt = null;
    pageTimes.phases = {};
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

// A step of the start of the program chosen done now, or at `now` on the
// page's clock (the terminal set up, its script run, its WebAssembly ready,
// ...): the time since the choice, kept only until the first prompt, and a
// mark for the browser's own performance panel.
export function phase(name, now = performance.now()) {
  performance.mark(`page:${name}`, { startTime: now });
  if (pageTimes.firstPrompt !== null || Object.hasOwn(pageTimes.phases, name)) return;
  pageTimes.phases[name] = phasesFrom === null ? now : performance.timeOrigin + now - phasesFrom;
}

// Whether a program has been opened, whose first prompt is awaited: what
// the terminal draws before (its warm-up, page.js) is not one.
let awaited = false;

export function awaitFirstPrompt() {
  awaited = true;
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
    const buffer = terminal.buffer.active;
    // Nothing is written where the cursor has not moved: the rows' text is
    // read only once it has (each frame's reading would delay the prompt).
    const moved = () => buffer.cursorX !== 0 || buffer.cursorY !== 0 || buffer.baseY !== 0;
    if (awaited && pageTimes.firstPrompt === null && moved()) {
      for (let row = 0; row < buffer.length; ++row) {
        if (buffer.getLine(row).translateToString(true) !== "") {
          pageTimes.firstPrompt = sinceChosen(now);
          pageTimes.phases.shown = pageTimes.firstPrompt;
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
