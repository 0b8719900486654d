// What a terminal's line discipline does, between the learner's keys (as the
// page's terminal sends them, a whole key at a time) and a program of the web
// build (console/streams_web.hpp says what it asks for):
//
// - an answer is edited with echo, Backspace and Ctrl-U, and sent with its
//   line feed at Enter; Ctrl-D sends what is typed so far without one, and on
//   an empty line it is the end of input;
// - at a key wait each key goes to the program at once and unechoed, Enter as
//   a line feed, an escape sequence (an arrow, Home, Page Up) or a lone Esc
//   whole;
// - Ctrl-C interrupts either (echoed as ^C at an answer), and what was typed
//   ahead is dropped with it.
//
// What is typed while the program is busy waits for its next read, and is
// taken as that read asks.
"use strict";

class PageTerminal {
  // `echo(text)` shows text on the terminal.
  constructor(echo) {
    this.echo = echo;
    this.typed = [];  // what was typed and not yet taken: one string a key or paste
    this.line = [];  // the answer being edited, one character an element
    this.sent = null;  // the bytes of a line sent and not yet all read
    this.request = null;  // the program's read under way: { what, size, resolve }
    this.closed = false;
  }

  // What the terminal sends: one key, or text pasted.
  type(data) {
    if (this.closed) return;
    this.typed.push(data);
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

  // The program has ended: what it asked for is never answered.
  close() {
    this.closed = true;
    this.request = null;
    this.typed = [];
  }

  serve() {
    const request = this.request;
    if (request === null) return;
    const answer = request.what === "key" ? this.nextKey(request.size) : this.nextLine(request.size);
    if (answer === undefined) return;
    this.request = null;
    request.resolve(answer);
  }

  nextKey(size) {
    while (this.typed.length > 0) {
      const data = this.typed[0];
      if (data.startsWith("\x1b")) {
        // A sequence is one key, and so is Esc alone.
        return this.taken(PageTerminal.bytes(data), size, (rest) => this.putBack(rest));
      }
      const character = String.fromCodePoint(data.codePointAt(0));
      this.dropFromFirst(character.length);
      if (character === "\x03") return this.interrupted(false);
      if (character === "\r") return Uint8Array.of(0x0a);
      return PageTerminal.bytes(character);
    }
    return undefined;
  }

  nextLine(size) {
    if (this.sent !== null) return this.taken(this.sent, size, (rest) => (this.sent = rest));
    while (this.typed.length > 0) {
      const data = this.typed.shift();
      // Navigation and function keys have no place in an answer.
      if (data.startsWith("\x1b")) continue;
      for (let at = 0; at < data.length;) {
        const character = String.fromCodePoint(data.codePointAt(at));
        at += character.length;
        const rest = data.slice(at);
        switch (character) {
          case "\r":
          case "\n":
            this.echo("\r\n");
            if (rest !== "") this.typed.unshift(rest);
            return this.send("\n", size);
          case "\x04":
            if (rest !== "") this.typed.unshift(rest);
            if (this.line.length === 0) return new Uint8Array(0);
            return this.send("", size);
          case "\x03":
            return this.interrupted(true);
          case "\x7f":
          case "\b":
            if (this.line.length > 0) {
              this.line.pop();
              this.echo("\b \b");
            }
            break;
          case "\x15":
            this.echo("\b \b".repeat(this.line.length));
            this.line = [];
            break;
          default:
            // Other control characters are not typed into an answer.
            if (character >= " " && character !== "\x7f") {
              this.line.push(character);
              this.echo(character);
            }
        }
      }
    }
    return undefined;
  }

  // The edited line, and `end` after it, sent; its first piece read.
  send(end, size) {
    this.sent = PageTerminal.bytes(this.line.join("") + end);
    this.line = [];
    return this.taken(this.sent, size, (rest) => (this.sent = rest));
  }

  interrupted(echoed) {
    if (echoed) this.echo("^C");
    this.typed = [];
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

  putBack(rest) {
    this.typed.shift();
    if (rest !== null) this.typed.unshift(new TextDecoder().decode(rest));
  }

  dropFromFirst(count) {
    const rest = this.typed[0].slice(count);
    if (rest === "") {
      this.typed.shift();
    } else {
      this.typed[0] = rest;
    }
  }

  static bytes(text) {
    return new TextEncoder().encode(text);
  }
}

if (typeof module === "object" && module.exports) module.exports = { PageTerminal };
