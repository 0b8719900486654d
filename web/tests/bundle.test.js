// The bundler of the page's modules (web/bundle.js): module graphs made up
// here, bundled and run as the browser runs a classic script, and what is
// outside its subset refused, saying where and why.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const vm = require("node:vm");
const { bundle } = require("../bundle.js");

// The modules `files` (name → text) in a folder of their own, `main.js` bundled.
function bundled(files) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "bundle-"));
  try {
    for (const [name, text] of Object.entries(files)) {
      fs.mkdirSync(path.dirname(path.join(dir, name)), { recursive: true });
      fs.writeFileSync(path.join(dir, name), text);
    }
    return bundle(path.join(dir, "main.js"));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// A bundle run as a classic script, in a global scope of its own: what it
// left in `said`, and that scope.
function run(script) {
  const context = vm.createContext({ said: [] });
  vm.runInContext(script, context);
  return context;
}

test("a module graph: each module run once, those it imports first, its names its own", () => {
  const files = {
    "main.js":
      'import { greet, Counter as Count } from "./lib/a.js";\n' +
      'import {\n  twice,\n  later,\n} from "./lib/b.js";\n' +
      'import { base } from "./lib/c.js";\n' +
      "const hidden = 'main';\n" +
      "said.push(greet(twice(base)), new Count().next(), hidden, typeof later());\n",
    "lib/a.js":
      'import { base } from "../lib/c.js";\n' +
      "const hidden = 'a';\n" +
      "said.push(`a ran, ${base}`);\n" +
      "export function greet(n) { return `${hidden}:${n}`; }\n" +
      "export class Counter { next() { return base + 1; } }\n",
    "lib/b.js":
      "import { base } from './c.js';\n" +
      "said.push('b ran');\n" +
      "export const twice = (n) => 2 * n;\n" +
      "export async function later() { return base; }\n",
    "lib/c.js": "said.push('c ran');\nexport const base = 21;\n",
  };
  const script = bundled(files);
  const context = run(script);
  assert.deepEqual(context.said, ["c ran", "a ran, 21", "b ran", "a:42", 22, "main", "object"]);
  // A classic script: no module syntax left, nothing of the modules' own in the global scope.
  assert.doesNotMatch(script, /^\s*(import|export)\b/m);
  assert.equal(vm.runInContext("typeof hidden + typeof base + typeof greet", context), "undefinedundefinedundefined");
});

test("what is outside the subset, or no graph, is refused, saying where", () => {
  const ok = "export const x = 1;\n";
  const cases = [
    ["a default import", { "main.js": 'import x from "./x.js";\n', "x.js": ok }, /main\.js:1: 'import x from/],
    ["a namespace import", { "main.js": 'import * as x from "./x.js";\n', "x.js": ok }, /main\.js:1: .*outside what/],
    ["a bare import", { "main.js": 'import "./x.js";\n', "x.js": ok }, /main\.js:1: .*outside what/],
    ["a package", { "main.js": 'import { x } from "xterm";\n' }, /main\.js:1: imports "xterm": only a relative path/],
    ["no .js", { "main.js": 'import { x } from "./x";\n' }, /only a relative path to a \.js file/],
    ["export default", { "main.js": "\nexport default 1;\n" }, /main\.js:2: 'export default 1;'/],
    ["export let", { "main.js": "export let x = 1;\n" }, /main\.js:1: 'export let x = 1;'/],
    ["export { }", { "main.js": "const x = 1;\nexport { x };\n" }, /main\.js:2: 'export \{ x \};'/],
    ["a destructured export", { "main.js": "export const { x } = y;\n" }, /main\.js:1: .*outside/],
    ["an indented import", { "main.js": '{\n  import { x } from "./x.js";\n}\n', "x.js": ok }, /main\.js:2: .*outside/],
    ["import()", { "main.js": 'said.push(import("./x.js"));\n', "x.js": ok }, /main\.js:1: .*outside/],
    ["import.meta", { "main.js": "said.push(import.meta.url);\n" }, /main\.js:1: .*outside/],
    ["a bad name", { "main.js": 'import { x as } from "./x.js";\n', "x.js": ok }, /'x as' is no name to import/],
    ["a missing module", { "main.js": 'import { x } from "./gone.js";\n' }, /main\.js:1: no module .*gone\.js \(ENOENT\)/],
    ["a missing export", { "main.js": 'import { y } from "./x.js";\n', "x.js": ok }, /main\.js:1: \.\/x\.js exports no y/],
    [
      "a cycle",
      {
        "main.js": 'import { a } from "./a.js";\n',
        "a.js": 'import { b } from "./b.js";\nexport const a = 1;\n',
        "b.js": 'import { a } from "./a.js";\nexport const b = 2;\n',
      },
      /a cycle of imports: .*a\.js → .*b\.js → .*a\.js/,
    ],
    ["the entry importing itself", { "main.js": 'import { x } from "./main.js";\nexport const x = 1;\n' }, /a cycle of imports/],
  ];
  for (const [what, files, error] of cases) {
    assert.throws(() => bundled(files), error, what);
  }
});
