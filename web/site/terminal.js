// What a terminal's line discipline does, between the learner's keys (as the
// page's terminal sends them: a key, or a paste, at a time) and a program of
// the web build (console/streams_web.hpp says what it asks for):
//
// - what is typed is taken key by key, however much comes at once: an escape
//   sequence (an arrow, Home, Page Up) whole, as its structure says, or a
//   lone Esc, or one character;
// - an answer is edited with echo, Backspace and Ctrl-U, and sent with its
//   line feed at Enter, composed (NFC) whole; Ctrl-D sends what is typed so
//   far without one, and on an empty line it is the end of input;
// - Backspace erases the last cell of the screen, a wide character's two
//   cells, and a letter with the marks typed after it;
// - a character the program's code page lacks is not put into an answer,
//   and the page is told of it (`refused`);
// - at a key wait each key goes to the program at once and unechoed, Enter as
//   a line feed;
// - Ctrl-C interrupts either (echoed as ^C at an answer), and what was typed
//   ahead is dropped with it.
//
// What is typed while the program is busy waits for its next read, and is
// taken as that read asks.
//
// One for each run of a program, an xterm.js addon: loaded into the terminal
// (terminal.loadAddon), it echoes there; disposed, the run has ended. What
// the terminal sends comes to it through type(), from the page, which also
// sends the key bar's keys.

export class PageTerminal {
  // `encoding` is the program's, as its folder declares it ("utf-8" or
  // "cp1250"); `refused(characters)` is told of the characters an answer was
  // typed with and did not take.
  constructor({ encoding = "utf-8", refused = () => {} } = {}) {
    this.echo = () => {};  // until it is loaded into a terminal
    this.refused = refused;
    this.characters = PageTerminal.characterSet(encoding);  // null: any character
    this.typed = [];  // the keys typed and not yet taken, from typedAt on
    this.typedAt = 0;
    this.line = [];  // the answer being edited, one cell of the screen an element
    this.sent = null;  // the bytes of a line sent and not yet all read
    this.request = null;  // the program's read under way: { what, size, resolve }
    this.closed = false;
    this.shown = "";  // echo gathered while keys are taken, shown at once
    this.left = [];  // characters not taken while keys are taken
  }

  // What the terminal sends: one key, or text pasted.
  type(data) {
    if (this.closed) return;
    for (const key of PageTerminal.keys(data)) this.typed.push(key);
    this.serve();
  }

  // A promise of a line ("line") or a key ("key"), at most `size` bytes: an
  // empty array for the end of input, null for Ctrl-C.
  read(what, size) {
    return new Promise((resolve) => {
      this.request = { what, size, resolve };
      this.serve();
    });
  }

  // Loaded into `terminal` (anything with xterm's write(text)): echoes there.
  activate(terminal) {
    this.echo = (text) => terminal.write(text);
  }

  // The program has ended (or was dropped): what it asked for is never answered.
  dispose() {
    this.closed = true;
    this.request = null;
    this.typed = [];
    this.typedAt = 0;
  }

  serve() {
    const request = this.request;
    if (request === null) return;
    const answer = request.what === "key" ? this.nextKey(request.size) : this.nextLine(request.size);
    if (this.shown !== "") this.echo(this.shown);
    this.shown = "";
    if (this.left.length > 0) this.refused([...new Set(this.left)]);
    this.left = [];
    if (answer === undefined) return;
    this.request = null;
    request.resolve(answer);
  }

  // The next key typed, taken; undefined when none is left.
  take() {
    if (this.typedAt === this.typed.length) return undefined;
    const key = this.typed[this.typedAt++];
    if (this.typedAt === this.typed.length) {
      this.typed = [];
      this.typedAt = 0;
    }
    return key;
  }

  nextKey(size) {
    for (let key = this.take(); key !== undefined; key = this.take()) {
      if (key === "\x03") return this.interrupted(false);
      if (key === "\r") return Uint8Array.of(0x0a);
      const bytes = PageTerminal.bytes(key);
      // A sequence longer than a read is none a keyboard sends: dropped
      // whole, rather than given cut.
      if (bytes.length <= size) return bytes;
    }
    return undefined;
  }

  nextLine(size) {
    if (this.sent !== null) return this.taken(this.sent, size, (rest) => (this.sent = rest));
    for (let key = this.take(); key !== undefined; key = this.take()) {
      switch (key) {
        case "\r":
        case "\n":
          this.shown += "\r\n";
          return this.send("\n", size);
        case "\x04":
          if (this.line.length === 0) return new Uint8Array(0);
          return this.send("", size);
        case "\x03":
          return this.interrupted(true);
        case "\x7f":
        case "\b":
          if (this.line.length > 0) this.erase(this.line.splice(-1));
          break;
        case "\x15":
          this.erase(this.line);
          this.line = [];
          break;
        default:
          // Navigation and function keys, and Esc, have no place in an answer.
          if (!key.startsWith("\x1b")) this.put(key);
      }
    }
    return undefined;
  }

  // A character typed into the answer: a new cell, or a mark joining the
  // last one, as the terminal shows it.
  put(character) {
    const width = PageTerminal.width(character.codePointAt(0));
    const last = this.line.length - 1;
    if (PageTerminal.control(character)) return;
    // A mark with no letter before it in the answer would join the prompt's
    // last letter on the screen.
    if (width === 0 && last < 0) return;
    const cell = width === 0 ? this.line[last] + character : character;
    if (!this.takes(cell)) {
      this.left.push(character);
      return;
    }
    if (width === 0) {
      this.line[last] = cell;
    } else {
      this.line.push(cell);
    }
    this.shown += character;
  }

  // Whether the program's code page has the characters of `cell`, composed.
  takes(cell) {
    if (this.characters === null) return true;
    for (const character of cell.normalize("NFC")) {
      if (!this.characters.has(character)) return false;
    }
    return true;
  }

  // Erases `cells`, the last of the answer, from the screen, the last first.
  erase(cells) {
    for (let i = cells.length - 1; i >= 0; --i) {
      const width = PageTerminal.width(cells[i].codePointAt(0));
      this.shown += "\b".repeat(width) + " ".repeat(width) + "\b".repeat(width);
    }
  }

  // The edited line, composed, and `end` after it, sent; its first piece read.
  send(end, size) {
    this.sent = PageTerminal.bytes(this.line.join("").normalize("NFC") + end);
    this.line = [];
    return this.taken(this.sent, size, (rest) => (this.sent = rest));
  }

  interrupted(echoed) {
    if (echoed) this.shown += "^C";
    this.typed = [];
    this.typedAt = 0;
    this.line = [];
    this.sent = null;
    return null;
  }

  // The first `size` bytes of `bytes` at most, cut where a character ends;
  // `keep` is given the rest, or null.
  taken(bytes, size, keep) {
    let cut = Math.min(size, bytes.length);
    while (cut > 0 && cut < bytes.length && (bytes[cut] & 0xc0) === 0x80) --cut;
    if (cut === 0) cut = Math.min(size, bytes.length);
    keep(cut < bytes.length ? bytes.subarray(cut) : null);
    return bytes.slice(0, cut);
  }

  static bytes(text) {
    return new TextEncoder().encode(text);
  }

  // `data` as keys: an escape sequence whole (ESC, '[' or 'O', parameter
  // bytes, intermediate bytes, one final byte, as the console's key decoder
  // reads it), Esc alone, or one character.
  static keys(data) {
    const keys = [];
    for (let at = 0; at < data.length;) {
      let end = at + String.fromCodePoint(data.codePointAt(at)).length;
      if (data[at] === "\x1b" && (data[end] === "[" || data[end] === "O")) {
        const introducer = data[end++];
        const within = (low, high) => end < data.length && data[end] >= low && data[end] <= high;
        if (introducer === "[" && data[end] === "[") {
          // The Linux console's F1 to F5: ESC [ [ and a letter.
          ++end;
        } else {
          while (within("\x30", "\x3f")) ++end;
          while (within("\x20", "\x2f")) ++end;
        }
        if (within("\x40", "\x7e")) ++end;
      }
      keys.push(data.slice(at, end));
      at = end;
    }
    return keys;
  }

  static control(character) {
    const code = character.codePointAt(0);
    return code < 0x20 || (code >= 0x7f && code < 0xa0);
  }

  // The characters of `encoding`'s code page; null for UTF-8, which has them all.
  static characterSet(encoding) {
    if (encoding !== "cp1250") return null;
    const all = new TextDecoder("windows-1250").decode(Uint8Array.from({ length: 256 }, (_, i) => i));
    // The bytes the code page leaves unassigned decode as control characters.
    return new Set([...all].filter((character) => !PageTerminal.control(character)));
  }

  // The cells a character takes on the screen: 0 for a mark that joins the
  // character before it, 2 for an East Asian wide one or an emoji, 1 for
  // the rest. The page's terminal is given the same widths
  // (PageTerminal.unicode), so that its echo and the line agree.
  static width(code) {
    if (code < 0x20 || (code >= 0x7f && code < 0xa0)) return 0;
    if (code < 0x300) return 1;
    const character = String.fromCodePoint(code);
    if ((code >= 0x1160 && code <= 0x11ff) || PageTerminal.ZERO_WIDTH.test(character)) return 0;
    if (PageTerminal.EMOJI.test(character)) return 2;
    for (const [low, high] of PageTerminal.WIDE) if (code >= low && code <= high) return 2;
    return 1;
  }
}

// Marks, enclosing marks, and format characters (joiners, variation
// selectors' kin); the Hangul vowels and finals that join a syllable are
// added by range.
PageTerminal.ZERO_WIDTH = /^[\p{Mn}\p{Me}\p{Cf}]$/u;
// Emoji shown as emoji by default: two cells, as East Asian wide characters.
PageTerminal.EMOJI = /^\p{Emoji_Presentation}$/u;
// The East Asian wide and fullwidth blocks (Unicode's East_Asian_Width W and
// F) other than emoji.
PageTerminal.WIDE = [
  [0x1100, 0x115f], [0x2329, 0x232a], [0x2e80, 0x303e], [0x3041, 0x33ff],
  [0x3400, 0x4dbf], [0x4e00, 0x9fff], [0xa000, 0xa4cf], [0xa960, 0xa97f],
  [0xac00, 0xd7a3], [0xf900, 0xfaff], [0xfe10, 0xfe19], [0xfe30, 0xfe6f],
  [0xff00, 0xff60], [0xffe0, 0xffe6], [0x16fe0, 0x16fe4], [0x17000, 0x18cff],
  [0x1aff0, 0x1b2ff], [0x1f200, 0x1f2ff], [0x20000, 0x2fffd], [0x30000, 0x3fffd],
];

// The widths above as xterm.js takes them (Terminal.unicode.register): a
// character of width 0 joins the cell before it, which keeps its width.
// charProperties packs the width and the joining as xterm.js's own Unicode
// versions do: the width in bits 1 and 2, joining in bit 0.
PageTerminal.unicode = {
  version: "page",
  wcwidth: (code) => PageTerminal.width(code),
  charProperties(code, preceding) {
    let width = PageTerminal.width(code);
    let joins = width === 0 && preceding !== 0;
    if (joins) {
      const before = (preceding >> 1) & 3;
      if (before === 0) joins = false;
      width = Math.max(width, before);
    }
    return (width << 1) | (joins ? 1 : 0);
  },
};
