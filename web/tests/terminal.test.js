// The page's line discipline by itself (web/site/terminal.js), fed as the
// terminal feeds it: what a program reads, and what is echoed.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const { PageTerminal } = require("../site/terminal.js");

function discipline() {
  const echoed = [];
  const terminal = new PageTerminal((text) => echoed.push(text));
  terminal.echoed = () => echoed.join("");
  return terminal;
}

const text = (bytes) => (bytes === null ? null : new TextDecoder().decode(bytes));

test("an answer: echoed as typed, edited, sent with its line feed at Enter", async () => {
  const t = discipline();
  const line = t.read("line", 1024);
  for (const key of ["1", "2", "x", "\x7f", "3", "\r"]) t.type(key);
  assert.equal(text(await line), "123\n");
  assert.equal(t.echoed(), "12x\b \b3\r\n");
});

test("Ctrl-U erases the answer; Backspace on an empty one does nothing", async () => {
  const t = discipline();
  const line = t.read("line", 1024);
  for (const key of ["\x7f", "a", "b", "\x15", "c", "\r"]) t.type(key);
  assert.equal(text(await line), "c\n");
  assert.equal(t.echoed(), "ab\b \b\b \bc\r\n");
});

test("Ctrl-D: the end of input on an empty answer, the letters so far otherwise", async () => {
  const t = discipline();
  t.type("\x04");
  assert.equal(text(await t.read("line", 1024)), "");
  t.type("ab\x04");
  assert.equal(text(await t.read("line", 1024)), "ab");
});

test("Ctrl-C: null, echoed at an answer, and what was typed ahead dropped", async () => {
  const t = discipline();
  t.type("ab");
  t.type("\x03");
  t.type("later");
  assert.equal(await t.read("line", 1024), null);
  assert.equal(t.echoed(), "ab^C");
  const k = discipline();
  k.type("\x03");
  k.type("x");
  assert.equal(await k.read("key", 64), null);
  assert.equal(k.echoed(), "");
});

test("a pasted block: one answer a line, the rest waiting for the next read", async () => {
  const t = discipline();
  t.type("3\r4 5\r6");
  assert.equal(text(await t.read("line", 1024)), "3\n");
  assert.equal(text(await t.read("line", 1024)), "4 5\n");
  const third = t.read("line", 1024);
  t.type("\r");
  assert.equal(text(await third), "6\n");
});

test("a long answer comes in pieces, never cut inside a character", async () => {
  const t = discipline();
  t.type("aé\r");
  // "aé\n" is 61 C3 A9 0A: a piece of two bytes would split é.
  assert.equal(text(await t.read("line", 2)), "a");
  assert.equal(text(await t.read("line", 2)), "é");
  assert.equal(text(await t.read("line", 2)), "\n");
});

test("keys: each at once and unechoed, a sequence or Esc whole, Enter a line feed", async () => {
  const t = discipline();
  for (const key of ["\x1b[A", "\x1b", "é", "\r", "\x7f"]) t.type(key);
  const keys = [];
  for (let i = 0; i < 5; ++i) keys.push(Array.from(await t.read("key", 64)));
  assert.deepEqual(keys, [[0x1b, 0x5b, 0x41], [0x1b], [0xc3, 0xa9], [0x0a], [0x7f]]);
  assert.equal(t.echoed(), "");
});

test("keys typed together are taken one a read; an answer ignores navigation keys", async () => {
  const t = discipline();
  t.type("ab");
  assert.deepEqual(Array.from(await t.read("key", 64)), [0x61]);
  t.type("\x1b[B");
  t.type("c\r");
  // b is the next key; the arrow has no place in the answer that follows.
  assert.deepEqual(Array.from(await t.read("key", 64)), [0x62]);
  assert.equal(text(await t.read("line", 1024)), "c\n");
});

test("a closed one answers nothing more", async () => {
  const t = discipline();
  let answered = false;
  t.read("key", 64).then(() => (answered = true));
  t.close();
  t.type("x");
  await new Promise((resolve) => setTimeout(resolve, 20));
  assert.equal(answered, false);
});
