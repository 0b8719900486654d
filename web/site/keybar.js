// The key bar under the terminal: buttons for the keys a touch screen's
// keyboard lacks, each sending what a terminal sends for it. A program that
// reads keys gets the keys it uses (its pauses an "any key"); every program
// gets Ctrl-C and Ctrl-D. Shown at first on a touch screen, hidden where
// there is a keyboard; the switch shows or hides it anywhere, and the choice
// is kept, as the language's is.
import { TEXTS } from "./texts.js";

// Each key: its label (a word of the page's, or as a keyboard labels it) and
// its bytes. "Any key" is a blank: one byte, a key every pause takes (a
// navigation key is two codes, and Enter starts an ended program again).
export const KEY_BAR_KEYS = {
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

// The bar as an xterm.js addon (terminal.loadAddon): `bar` holds the buttons
// and `toggle` is the switch, for `program`; `send(bytes)` gives a key's
// bytes to the program. A tap leaves the focus, and a phone its keyboard, as
// they were; a click gives the focus back to the terminal. showTexts(language)
// says its words in the page's language.
export class KeyBar {
  constructor({ bar, toggle, program, send }) {
    Object.assign(this, { bar, toggle, program, send });
    this.labelled = [];
    this.language = "en";
    const kept = storedKeyBar();
    this.shown = kept === "shown" || (kept !== "hidden" && matchMedia("(pointer: coarse)").matches);
    this.switched = () => {
      this.shown = !this.shown;
      try {
        localStorage.setItem("keyBar", this.shown ? "shown" : "hidden");
      } catch {
        // kept for this page only
      }
      this.show();
    };
  }

  activate(terminal) {
    // The keys a key program waits for, as its folder declares them (programs.js).
    for (const key of [...this.program.keys, "ctrlC", "ctrlD"]) {
      // A digit (a menu's choice) is itself.
      const [label, bytes] = Object.hasOwn(KEY_BAR_KEYS, key) ? KEY_BAR_KEYS[key] : [key, key];
      const button = document.createElement("button");
      button.type = "button";
      button.dataset.key = key;
      if (typeof label === "string") {
        button.textContent = label;
      } else {
        this.labelled.push([button, label.text]);
      }
      // A keyboard has these keys itself, so Tab passes the buttons by; and
      // the terminal keeps the focus.
      button.tabIndex = -1;
      button.addEventListener("mousedown", (event) => event.preventDefault());
      button.addEventListener("click", (event) => {
        this.send(bytes);
        if (event.pointerType !== "touch") terminal.focus();
      });
      this.bar.append(button);
    }
    this.toggle.addEventListener("click", this.switched);
    this.show();
  }

  dispose() {
    this.bar.replaceChildren();
    this.labelled = [];
    this.toggle.removeEventListener("click", this.switched);
  }

  show() {
    const t = TEXTS[this.language].keyBar;
    this.bar.hidden = !this.shown;
    this.bar.setAttribute("aria-label", t.bar);
    this.toggle.textContent = this.shown ? t.hide : t.show;
    this.toggle.setAttribute("aria-expanded", String(this.shown));
    for (const [button, word] of this.labelled) button.textContent = t[word];
  }

  showTexts(chosen) {
    this.language = Object.hasOwn(TEXTS, chosen) ? chosen : "en";
    this.show();
  }
}
