// A program's WebAssembly as a classic script, for the page opened from the
// disk (file://), where a browser fetches no file but still runs a script:
//   node web/wasm-script.js NAME.wasm NAME OUT.js
// The script adds the bytes, in base64, to PROGRAM_WASM under the program's
// name. Served over HTTP the page never asks for it: it compiles NAME.wasm
// itself as it arrives.
"use strict";
const fs = require("node:fs");

const [wasm, name, out] = process.argv.slice(2);
if (!wasm || !name || !out) {
  console.error("usage: node web/wasm-script.js NAME.wasm NAME OUT.js");
  process.exit(2);
}
const base64 = fs.readFileSync(wasm).toString("base64");
fs.writeFileSync(
  out,
  `// Made by web/wasm-script.js: ${name}'s WebAssembly, for a page opened from the disk.\n` +
    `(self.PROGRAM_WASM = self.PROGRAM_WASM || {})[${JSON.stringify(name)}] = "${base64}";\n`,
);
