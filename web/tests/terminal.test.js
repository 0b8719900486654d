// The page's line discipline by itself (web/site/terminal.js, a module), fed
// as the terminal feeds it: what a program reads, and what is echoed into the
// terminal it is loaded into, here one that keeps what it is given.
"use strict";
const { test, before } = require("node:test");
const assert = require("node:assert/strict");

let PageTerminal;
before(async () => {
  ({ PageTerminal } = await import("../site/terminal.js"));
});

// A discipline loaded, as an addon, into a terminal that calls `write(text)`.
function loaded(write, options) {
  const discipline = new PageTerminal(options);
  discipline.activate({ write });
  return discipline;
}

function discipline() {
  const echoed = [];
  const terminal = loaded((text) => echoed.push(text));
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

test("a disposed one (the run ended) answers nothing more", async () => {
  const t = discipline();
  let answered = false;
  t.read("key", 64).then(() => (answered = true));
  t.dispose();
  t.type("x");
  await new Promise((resolve) => setTimeout(resolve, 20));
  assert.equal(answered, false);
});

// The keys a program reads at key waits while `typed` (pastes or keys, each
// as the terminal sends it) is taken; `count` reads.
async function keysRead(typed, count, size = 64) {
  const t = discipline();
  for (const data of typed) t.type(data);
  const keys = [];
  for (let i = 0; i < count; ++i) keys.push(text(await t.read("key", size)));
  return keys;
}

test("a paste at a key wait: key by key, a sequence never cut, however long", async () => {
  const down = "\x1b[B";
  const cases = [
    // [what was typed, the keys read]
    [[down.repeat(300)], Array(300).fill(down)],
    [[`${down.repeat(21)}\x1b`], [...Array(21).fill(down), "\x1b"]],
    [["a\x1b[B\x1bOA\x1b\x1b[5~é\x1b[1;5H\x1b[[A\r"], ["a", down, "\x1bOA", "\x1b", "\x1b[5~", "é", "\x1b[1;5H", "\x1b[[A", "\n"]],
    // Esc before what is no sequence is Esc alone, as the key decoder reads it.
    [["\x1bx\x1b"], ["\x1b", "x", "\x1b"]],
    [["\x1b[12é"], ["\x1b[12", "é"]],
    [["😀中\x1b[A"], ["😀", "中", "\x1b[A"]],
    // A sequence longer than a read is dropped whole, never given cut.
    [[`\x1b[${"1".repeat(100)}~`, "x"], ["x"]],
  ];
  for (const [typed, keys] of cases) {
    assert.deepEqual(await keysRead(typed, keys.length), keys, JSON.stringify(typed));
  }
});

test("a paste at an answer: navigation keys passed by whole, every line an answer", async () => {
  const cases = [
    // [what was typed, the lines read]
    [["12\x1b[A34\x1b[5~\r"], ["1234\n"]],
    [["\x1b[Bab\x1bOB\r"], ["ab\n"]],
    [["\x1b"], []],
    [[Array.from({ length: 300 }, (_, i) => `${i}. sor\r`).join("")], Array.from({ length: 300 }, (_, i) => `${i}. sor\n`)],
  ];
  for (const [typed, lines] of cases) {
    const t = discipline();
    for (const data of typed) t.type(data);
    for (const line of lines) assert.equal(text(await t.read("line", 1024)), line, JSON.stringify(typed));
    let more = false;
    t.read("line", 1024).then(() => (more = true));
    await new Promise((resolve) => setTimeout(resolve, 5));
    assert.equal(more, false, `${JSON.stringify(typed)}: nothing more`);
  }
});

test("what is seen is what is sent: composed at Enter, Backspace erasing a cell", async () => {
  const cases = [
    // [keys typed, the line read, what was echoed]
    [["e", "\u0301", "\r"], "\u00e9\n", "e\u0301\r\n"],
    [["ke\u0301s\r"], "k\u00e9s\n", "ke\u0301s\r\n"],
    [["o", "\u0303", "\u0301", "\r"], "\u1e4d\n", "o\u0303\u0301\r\n"],
    [["e", "\u0301", "\x7f", "\r"], "\n", "e\u0301\b \b\r\n"],
    [["a", "e\u0301\u0301", "\x7f", "b", "\x04"], "ab", "ae\u0301\u0301\b \bb"],
    [["中", "😀", "\x7f", "\x7f", "a", "b", "\r"], "ab\n", "中😀\b\b  \b\b\b\b  \b\bab\r\n"],
    [["a", "中", "\u0301", "\x15", "\r"], "\n", "a中\u0301\b\b  \b\b\b \b\r\n"],
    [["👍", "\ufe0f", "x", "\x7f", "\x7f", "\r"], "\n", "👍\ufe0fx\b \b\b\b  \b\b\r\n"],
    // A mark with nothing before it in the answer would join the prompt.
    [["\u0301", "a", "\r"], "a\n", "a\r\n"],
  ];
  for (const [keys, line, echoed] of cases) {
    const t = discipline();
    const read = t.read("line", 1024);
    for (const key of keys) t.type(key);
    assert.equal(text(await read), line, JSON.stringify(keys));
    assert.equal(t.echoed(), echoed, JSON.stringify(keys));
  }
});

test("a character the program's code page lacks is left out of the answer, and said", async () => {
  const cases = [
    // [encoding, keys typed, the line read, what was echoed, what was refused]
    ["cp1250", ["Жa\r"], "a\n", "a\r\n", ["Ж"]],
    ["cp1250", ["中", "😀", "é", "Ж", "中", "\r"], "é\n", "é\r\n", ["中", "😀", "Ж"]],
    ["cp1250", ["€őŠ\u00a0ß\r"], "€őŠ\u00a0ß\n", "€őŠ\u00a0ß\r\n", []],
    // Composed, the letter is in the code page; its mark alone is not.
    ["cp1250", ["e\u0301u\u030a\r"], "éů\n", "e\u0301u\u030a\r\n", []],
    ["cp1250", ["e\u0303\r"], "e\n", "e\r\n", ["\u0303"]],
    // The Kelvin sign composes to K.
    ["cp1250", ["\u212a\r"], "K\n", "\u212a\r\n", []],
    ["utf-8", ["Ж中😀e\u0303\r"], "Ж中😀\u1ebd\n", "Ж中😀e\u0303\r\n", []],
  ];
  for (const [encoding, keys, line, echoed, refused] of cases) {
    const left = [];
    const t = loaded((shown) => left.push({ shown }), {
      encoding,
      refused: (characters) => left.push({ refused: characters }),
    });
    const read = t.read("line", 1024);
    for (const key of keys) t.type(key);
    const name = `${encoding} ${JSON.stringify(keys)}`;
    assert.equal(text(await read), line, name);
    assert.equal(left.filter((e) => e.shown).map((e) => e.shown).join(""), echoed, name);
    assert.deepEqual([...new Set(left.flatMap((e) => e.refused || []))], refused, name);
  }
});

test("the cells a character takes, as the terminal is told and the echo erases", () => {
  const cases = [
    // [character, cells]
    ["a", 1], ["ő", 1], ["Ж", 1], ["\u00ad", 1], ["€", 1],
    ["\u0301", 0], ["\u200d", 0], ["\ufe0f", 0], ["\u1161", 0], ["\u20dd", 0],
    ["中", 2], ["한", 2], ["Ａ", 2], ["😀", 2], ["👍", 2], ["\u3000", 2], ["𠀀", 2],
    ["\x1b", 0], ["\x85", 0],
  ];
  for (const [character, cells] of cases) {
    assert.equal(PageTerminal.width(character.codePointAt(0)), cells, `U+${character.codePointAt(0).toString(16)}`);
  }
  // As xterm.js packs it: a mark joins the cell before it, which keeps its width.
  const { charProperties } = PageTerminal.unicode;
  const wide = charProperties(0x4e2d, 0);
  assert.equal(wide, 2 << 1);
  assert.equal(charProperties(0x301, wide), (2 << 1) | 1);
  assert.equal(charProperties(0x301, charProperties(0x61, 0)), (1 << 1) | 1);
  assert.equal(charProperties(0x301, 0), 0);
});
