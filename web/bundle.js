// The page's modules as one classic script: a browser refuses module scripts
// from file://, and the page works opened from the disk. Run by the build
// (web/CMakeLists.txt):
//
//   node bundle.js ENTRY OUTPUT
//
// It takes a small subset of ES modules, and refuses anything else, saying
// where, rather than bundling it wrong. An import or an export is a statement
// of its own at the start of a line, at the module's top level:
//
//   import { a, b as c } from "./x.js";   (a relative path, .js, the braces
//                                          may span lines)
//   export function f(...)  export async function f(...)
//   export class C ...      export const x = ...
//
// No default, namespace or bare import, no `export { ... }`, `export let`,
// `export var` or `export default`, no import(), no import.meta. Each module
// runs once, in a function of its own (its names its own), those it imports
// first; an import is its module's exports as they are once that module has
// run, which the forms above make the same as a live binding, since what is
// exported is never assigned again. A cycle of imports, or a module missing,
// is refused.
"use strict";
const fs = require("node:fs");
const path = require("node:path");

class BundleError extends Error {}

const IMPORT = /^import\s*\{([^}]*)\}\s*from\s*(["'])([^"'\n]+)\2\s*;?[ \t]*$/gm;
const EXPORT = /^export\s+(?:(async\s+)?function\s*\*?\s*|class\s+|const\s+)([A-Za-z_$][\w$]*)/gm;
const NAME = /^[A-Za-z_$][\w$]*$/;

const lineOf = (source, index) => source.slice(0, index).split("\n").length;

// One module's imports, exports and code without its import statements.
function parse(file, source) {
  const where = (index) => `${file}:${lineOf(source, index)}`;
  const imports = [];
  let code = source.replace(IMPORT, (statement, names, quote, specifier, index) => {
    if (!/^\.\.?\//.test(specifier) || !specifier.endsWith(".js")) {
      throw new BundleError(`${where(index)}: imports "${specifier}": only a relative path to a .js file`);
    }
    const bindings = names
      .split(",")
      .map((name) => name.trim())
      .filter((name) => name !== "")
      .map((name) => {
        const parts = name.split(/\s+as\s+/);
        if (parts.length > 2 || !parts.every((part) => NAME.test(part))) {
          throw new BundleError(`${where(index)}: '${name}' is no name to import (NAME or NAME as OTHER)`);
        }
        return { imported: parts[0], local: parts[parts.length - 1] };
      });
    imports.push({ specifier, bindings, at: where(index) });
    // The same number of lines, so that an error's line is the source's.
    return "\n".repeat(statement.split("\n").length - 1);
  });
  const exports = [];
  code = code.replace(EXPORT, (statement, isAsync, name) => {
    exports.push(name);
    return statement.slice("export".length).replace(/^\s+/, "");
  });
  // Whatever is left of import and export is outside the subset.
  const left = /^[ \t]*(import|export)\b(?!\s*\()|\bimport\s*\(|\bimport\.meta\b/m.exec(code);
  if (left !== null) {
    throw new BundleError(
      `${where(left.index)}: '${code.slice(left.index).split("\n")[0].trim()}' is outside what ` +
        "web/bundle.js takes (import { a, b as c } from \"./x.js\"; export function, class or " +
        "const, at the start of a line)",
    );
  }
  return { imports, exports, code };
}

// The modules `entry` imports, itself last, each after those it imports.
function bundle(entry) {
  const modules = new Map();  // file → { id, parsed }, once it has been read
  const order = [];
  const visiting = [];
  function visit(file, from) {
    if (modules.has(file)) return modules.get(file);
    const cycle = visiting.indexOf(file);
    if (cycle >= 0) {
      const chain = [...visiting.slice(cycle), file].map((f) => path.relative(process.cwd(), f));
      throw new BundleError(`a cycle of imports: ${chain.join(" → ")}`);
    }
    let source;
    try {
      source = fs.readFileSync(file, "utf8");
    } catch (error) {
      throw new BundleError(`${from || "the entry"}: no module ${file} (${error.code || error.message})`);
    }
    visiting.push(file);
    const parsed = parse(path.relative(process.cwd(), file), source);
    for (const wanted of parsed.imports) {
      wanted.module = visit(path.resolve(path.dirname(file), wanted.specifier), wanted.at);
      for (const { imported } of wanted.bindings) {
        if (!wanted.module.parsed.exports.includes(imported)) {
          throw new BundleError(`${wanted.at}: ${wanted.specifier} exports no ${imported}`);
        }
      }
    }
    visiting.pop();
    const module = { id: `module${order.length}`, file, parsed };
    modules.set(file, module);
    order.push(module);
    return module;
  }
  visit(path.resolve(entry), null);

  let out = `// Made by web/bundle.js from ${path.basename(entry)} and the modules it imports.\n`;
  out += '(() => {\n"use strict";\n';
  for (const { id, file, parsed } of order) {
    out += `// ${path.relative(path.dirname(path.resolve(entry)), file)}\n`;
    out += `const ${id} = (() => {\n`;
    for (const { module, bindings } of parsed.imports) {
      const names = bindings.map(({ imported, local }) => (imported === local ? local : `${imported}: ${local}`));
      out += `const { ${names.join(", ")} } = ${module.id};\n`;
    }
    out += parsed.code.replace(/\n*$/, "\n");
    out += `return { ${parsed.exports.join(", ")} };\n})();\n`;
  }
  out += "})();\n";
  return out;
}

module.exports = { bundle, BundleError };

if (require.main === module) {
  const [entry, output] = process.argv.slice(2);
  if (!entry || !output) {
    console.error("usage: node bundle.js ENTRY OUTPUT");
    process.exit(2);
  }
  try {
    fs.writeFileSync(output, bundle(entry));
  } catch (error) {
    if (!(error instanceof BundleError)) throw error;
    console.error(`bundle.js: ${error.message}`);
    process.exit(1);
  }
}
