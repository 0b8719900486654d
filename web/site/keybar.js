// The key bar under the terminal: buttons for the keys a touch screen's
// keyboard lacks, each sending what a terminal sends for it. A program that
// reads keys gets the keys it uses (its pauses an "any key"); every program
// gets Ctrl-C and Ctrl-D. Shown at first on a touch screen, hidden where
// there is a keyboard; the switch shows or hides it anywhere, and the choice
// is kept, as the language's is.
"use strict";

// Each key: its label (a word of the page's, or as a keyboard labels it) and
// its bytes. "Any key" is a blank: one byte, a key every pause takes (a
// navigation key is two codes, and Enter starts an ended program again).
const KEY_BAR_KEYS = {
  esc: ["Esc", "\x1b"],
  up: ["↑", "\x1b[A"],
  down: ["↓", "\x1b[B"],
  home: ["Home", "\x1b[H"],
  end: ["End", "\x1b[F"],
  pgup: ["PgUp", "\x1b[5~"],
  pgdn: ["PgDn", "\x1b[6~"],
  any: [{ text: "any" }, " "],
  ctrlC: ["Ctrl-C", "\x03"],
  ctrlD: ["Ctrl-D", "\x04"],
};


function storedKeyBar() {
  try {
    return localStorage.getItem("keyBar");
  } catch {
    return null;  // storage refused (a file page, private mode)
  }
}

// Sets up `bar` (the buttons) and `toggle` (the switch) for `program`;
// `send(bytes, event)` gives a key's bytes to the terminal. Returns what the
// page calls when its language changes.
function setUpKeyBar({ bar, toggle, program, send }) {
  // The keys a key program waits for, as its folder declares them (programs.js).
  const keys = program.keys;
  const labelled = [];
  for (const key of [...keys, "ctrlC", "ctrlD"]) {
    // A digit (a menu's choice) is itself.
    const [label, bytes] = Object.hasOwn(KEY_BAR_KEYS, key) ? KEY_BAR_KEYS[key] : [key, key];
    const button = document.createElement("button");
    button.type = "button";
    button.dataset.key = key;
    if (typeof label === "string") {
      button.textContent = label;
    } else {
      labelled.push([button, label.text]);
    }
    // A keyboard has these keys itself, so Tab passes the buttons by; and
    // the terminal keeps the focus.
    button.tabIndex = -1;
    button.addEventListener("mousedown", (event) => event.preventDefault());
    button.addEventListener("click", (event) => send(bytes, event));
    bar.append(button);
  }

  const kept = storedKeyBar();
  let shown = kept === "shown" || (kept !== "hidden" && matchMedia("(pointer: coarse)").matches);
  let language = "en";
  const show = () => {
    const t = TEXTS[language].keyBar;
    bar.hidden = !shown;
    bar.setAttribute("aria-label", t.bar);
    toggle.textContent = shown ? t.hide : t.show;
    toggle.setAttribute("aria-expanded", String(shown));
    for (const [button, word] of labelled) button.textContent = t[word];
  };
  toggle.addEventListener("click", () => {
    shown = !shown;
    try {
      localStorage.setItem("keyBar", shown ? "shown" : "hidden");
    } catch {
      // kept for this page only
    }
    show();
  });
  return {
    showTexts(chosen) {
      language = Object.hasOwn(TEXTS, chosen) ? chosen : "en";
      show();
    },
  };
}
