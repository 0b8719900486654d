// How quick the page is, as the learner sees it, in milliseconds of the
// page's own clock (performance.now()), for the bench (web/bench.js) and for
// anyone at the browser's console:
//
// - pageTimes.firstPrompt: from the page being asked for (a click in the
//   list, or a link with ?program=) to the program's first text drawn on
//   the screen;
// - pageTimes.keys: for each key that changed the screen, from its keydown
//   to the terminal having the program's answer (parsed) and having drawn it
//   (shown).
"use strict";

const pageTimes = { firstPrompt: null, keys: [] };

function watchTimes(terminal) {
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
          pageTimes.firstPrompt = now;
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
