// The page: the programs as their folders declare them (programs.js, made by the build),
// and the one chosen (?program=NAME) running in a terminal, its keys and
// answers through a PageTerminal (terminal.js). The page's own words are
// Hungarian or English, as the browser prefers, and switchable.
//
// A module, as the page's other scripts are: web/bundle.js makes them one
// classic script at build time, since a browser refuses module scripts from
// file:// and the page works opened from the disk. xterm.js (Terminal,
// FitAddon) and the list of programs (PROGRAMS) are classic scripts before it.
import { TEXTS } from "./texts.js";
import { PageTerminal } from "./terminal.js";
import { SiteFolder } from "./storage.js";
import { KEY_BAR_KEYS, KeyBar } from "./keybar.js";
import { awaitFirstPrompt, phase, watchTimes } from "./timing.js";
import { PARTS } from "./parts.js";
import { keepOffline, loadsHere } from "./offline.js";

const $ = (id) => document.getElementById(id);

// xterm.js and the page's other scripts have run: the page's own work begins.
phase("page");

// Only the page's own entries count: a name such as "constructor" or
// "__proto__" is none of them, whatever an object inherits.
const known = (table, name) => typeof name === "string" && Object.hasOwn(table, name);

// A name from the address as the page says it: control and format characters
// as U+FFFD, and a long one shortened.
function spoken(name) {
  const characters = [...name.replace(/[\p{Cc}\p{Cf}]/gu, "\ufffd")];
  return characters.length > 40 ? `${characters.slice(0, 40).join("")}…` : characters.join("");
}

// ---- language ----

// The keys a key program waits for, as the key bar labels them; none where
// any key will do (the pauses).
function keysNamed(keys) {
  const named = keys.filter((key) => key !== "any");
  return named.map((key) => (Object.hasOwn(KEY_BAR_KEYS, key) ? KEY_BAR_KEYS[key][0] : key)).join(", ");
}

function storedLanguage() {
  try {
    return localStorage.getItem("language");
  } catch {
    return null;  // storage refused (a file page, private mode)
  }
}

function chosenLanguage() {
  const asked = new URLSearchParams(location.search).get("lang");
  if (known(TEXTS, asked)) return asked;
  const kept = storedLanguage();
  if (known(TEXTS, kept)) return kept;
  for (const tag of navigator.languages || [navigator.language || ""]) {
    const base = String(tag).toLowerCase().split("-")[0];
    if (known(TEXTS, base)) return base;
  }
  return "en";
}

let language = chosenLanguage();
const text = () => TEXTS[language].page;

// A text or a language written only where it changes: each one written is
// laid out again (a language, the whole page), and a program chosen
// rewrites the page's texts in the time it takes to start.
function say(element, words) {
  if (element.textContent !== words) element.textContent = words;
}

function sayLanguage(element, tag) {
  if (element.lang !== tag) element.lang = tag;
}

function showTexts() {
  const t = text();
  sayLanguage(document.documentElement, language);
  document.title = program ? `${program.name} · ${t.title}` : t.title;
  for (const element of document.querySelectorAll("[data-text]")) {
    say(element, t[element.dataset.text]);
  }
  if (asked !== null && program === null) $("intro").textContent = unknownSaid();
  const button = $("language");
  say(button, t.switchTo);
  sayLanguage(button, t.switchLang);
  showReader();
  for (const item of document.querySelectorAll("#programs li")) {
    const listed = PROGRAMS.find((p) => p.name === item.dataset.name);
    say(item.querySelector(".description"), listed[language]);
  }
  if (program) {
    // The terminal's input is named in the page's language; what it shows
    // is the programs', Hungarian (index.html marks the terminal so).
    sayLanguage(terminal.textarea, language);
    terminal.textarea.setAttribute("aria-label", t.terminal);
    Terminal.strings.tooMuchOutput = t.tooMuchOutput;
    keyBar.showTexts(language);
    showRefused();
    say($("run-description"), program[language]);
    say($("how"), program.input === "keys" ? t.keys(keysNamed(program.keys)) : t.answers);
    showStatus();
    showPictureSwitch();
  }
  if (part !== null) part.showTexts(language);
  if (player !== null) player.showTexts(language);
}

$("language").addEventListener("click", () => {
  language = text().switchLang;
  try {
    localStorage.setItem("language", language);
  } catch {
    // kept for this page only
  }
  showTexts();
});

// ---- the screen reader's switch ----

// xterm.js's screen-reader mode: the terminal's rows as a list a screen
// reader can read, and what the program writes said as it comes. Off at
// first, since it costs every write some work; kept, as the language is.
function storedReader() {
  try {
    return localStorage.getItem("screenReader") === "on";
  } catch {
    return false;  // storage refused (a file page, private mode)
  }
}

let reader = storedReader();

// The switch says where it is: pressed or not to a screen reader, "on" or
// "off" beside its name to the eye.
function showReader() {
  const button = $("reader");
  button.setAttribute("aria-pressed", String(reader));
  say(button.querySelector(".state"), reader ? text().on : text().off);
}

$("reader").addEventListener("click", () => {
  reader = !reader;
  try {
    localStorage.setItem("screenReader", reader ? "on" : "off");
  } catch {
    // kept for this page only
  }
  if (terminal !== null) terminal.options.screenReaderMode = reader;
  showReader();
});

// ---- the picture ----

// A program whose declaration names a picture has its steps drawn beside
// its terminal by a player of its own (web/player/player.js), a script
// loaded only with such a program, once its first prompt is on the screen,
// so that the prompt comes no later for it. Shown at first; the switch
// hides it, and the choice is kept, as the language is.
function storedPicture() {
  try {
    return localStorage.getItem("picture") !== "hidden";
  } catch {
    return true;  // storage refused (a file page, private mode)
  }
}

let pictureShown = storedPicture();
let player = null;  // the player made, once its script has run
let playerLoading = null;  // the name of the program whose player is loading or loaded

const hasPicture = () => program !== null && program.picture !== "";

function showPictureSwitch() {
  const button = $("picture");
  button.hidden = !hasPicture();
  say(button, pictureShown ? text().hidePicture : text().showPicture);
  button.setAttribute("aria-expanded", String(pictureShown));
  $("player").hidden = !hasPicture() || !pictureShown;
}

// The player's script run, once the program's first output has been drawn
// on the screen; `again` where that was long ago (the picture shown again).
function loadPlayerSoon(again = false) {
  if (!hasPicture() || !pictureShown || playerLoading === program.name) return;
  const name = program.name;
  playerLoading = name;
  const drawn = terminal.onRender(() => {
    drawn.dispose();
    setTimeout(() => {
      scriptRun(`player/${name}.js`).then(
        () => {
          if (program === null || program.name !== name || player !== null) return;
          player = window.PLAYERS[name]($("player"), { language });
          if (run !== null) player.run(run.steps);
        },
        (error) => {
          console.warn(error);
          if (playerLoading === name) playerLoading = null;
        },
      );
    }, 0);
  });
  // Shown again long after the output: a render now, for the load to follow.
  if (again) terminal.refresh(0, terminal.rows - 1);
}

$("picture").addEventListener("click", () => {
  pictureShown = !pictureShown;
  try {
    localStorage.setItem("picture", pictureShown ? "shown" : "hidden");
  } catch {
    // kept for this page only
  }
  showPictureSwitch();
  if (fitWidth !== null) fitWidth();
  if (pictureShown && run !== null) loadPlayerSoon(true);
});

// ---- the list ----

for (const listed of PROGRAMS) {
  const item = document.createElement("li");
  item.dataset.name = listed.name;
  const link = document.createElement("a");
  link.href = `?program=${encodeURIComponent(listed.name)}`;
  const name = document.createElement("code");
  name.textContent = listed.name;
  const description = document.createElement("span");
  description.className = "description";
  link.append(name, " ", description);
  item.append(link);
  $("programs").append(item);
}

// ---- the program chosen ----

let asked = new URLSearchParams(location.search).get("program");
let program = asked === null ? null : PROGRAMS.find((p) => p.name === asked) || null;
let status = asked !== null && program === null ? "unknown" : "loading";
let exitStatus = 0;

// What the page says of a ?program= that names none of the programs.
function unknownSaid() {
  return asked === "" ? text().noName : text().unknown(spoken(asked));
}

function showStatus() {
  const t = text();
  const says = {
    unknown: unknownSaid,
    loading: () => t.loading,
    failed: () => t.failed,
    notStarted: () => t.notStarted,
    running: () => t.running,
    ended: () => `${t.ended} ${t.again}`,
    endedWith: () => `${t.endedWith(exitStatus)} ${t.again}`,
    endedByCtrlC: () => `${t.endedByCtrlC} ${t.again}`,
  };
  say($("status"), says[status]());
  document.body.dataset.state = program === null ? "list" : status;
}

let terminal = null;  // xterm's, one for the page
let keyBar = null;  // the buttons under it (keybar.js)
let run = null;  // the run under way or ended last: { discipline, module, files, ended, ctrlC, refused }
// A program's own part of the page, under its terminal, where its
// declaration names one (page:, a module of its folder, which the build adds
// to PARTS under the program's name): its make(container, { folder, running,
// cleared, retry }), where folder is the site's folder (storage.js), running()
// says whether a run of this tab is under way, cleared() is told that the
// folder's files are gone, and retry() starts the program again after a run
// that did not start. What it makes answers showTexts(language) and
// notStarted().
let part = null;
const kept = new Map();  // the files a run left in its folder, for the next run

// The terminal is set up once for the page and serves every program it
// runs: on the list, while the learner reads it (the set-up is most of the
// time a program takes to start), or at once for a program opened by a link.
let fitWidth = null;

function setUpTerminal() {
  if (terminal !== null) return;
  terminal = new Terminal({
    allowProposedApi: true,  // for terminal.unicode
    convertEol: true,  // a line feed starts a new line, as a terminal's output translation does
    cursorBlink: true,
    fontFamily: "'DejaVu Sans Mono', 'Liberation Mono', Menlo, Consolas, monospace",
    fontSize: window.innerWidth < 600 ? 13 : 15,
    rows: 24,
    screenReaderMode: reader,
    scrollback: 2000,
    theme: { background: "#14161b" },
  });
  // The cells a character takes, as the line discipline erases them (terminal.js).
  terminal.unicode.register(PageTerminal.unicode);
  terminal.unicode.activeVersion = PageTerminal.unicode.version;
  const fit = new FitAddon.FitAddon();
  terminal.loadAddon(fit);
  // Laid out unseen until a program is chosen (style.css): xterm.js measures
  // its characters as it opens. Its picture's place beside it is kept as a
  // program with a picture will have it, so that the terminal is as wide.
  $("run").classList.add("unseen");
  if (program === null) $("player").hidden = !pictureShown;
  terminal.open($("terminal"));
  fitWidth = () => {
    const proposed = fit.proposeDimensions();
    if (proposed && proposed.cols) terminal.resize(Math.max(20, proposed.cols), 24);
  };
  fitWidth();
  window.addEventListener("resize", fitWidth);
  followCursor();
  // Tab moves the focus, as everywhere on a page: the programs have no use for it.
  terminal.attachCustomKeyEventHandler((event) => event.key !== "Tab");
  terminal.onData(typed);
  if (!reader) warmUp();
  watchTimes(terminal);
  phase("terminal");
}

// Before a program's first prompt (while the list is read, or while the
// program's files come): the characters the programs write drawn once,
// concealed (SGR 8), then wiped. xterm.js measures each character's width
// the first time it draws it, each measure a layout of the page, which
// would otherwise fall on the first prompt. Not in screen-reader mode, where
// the terminal would announce them.
const DRAWN_BEFORE = (() => {
  let ascii = "";
  for (let code = 0x21; code < 0x7f; ++code) ascii += String.fromCharCode(code);
  return `\x1b[8m${ascii}áéíóöőúüűÁÉÍÓÖŐÚÜŰ\x1b[0m\x1b[H`;
})();
let warm = "none";  // the warm-up: "written" until its wipe is sent, "wiping" until that is parsed
let warmDrawn = null;  // the wait for its drawing

function warmUp() {
  warm = "written";
  // Written as the terminal parses it, after this call: drawn at a later frame.
  terminal.write(DRAWN_BEFORE, () => {
    if (warm === "written") warmDrawn = terminal.onRender(() => warmedUp());
  });
}

// The warm-up wiped, once drawn or when the program starts, whichever comes
// first: by a full reset sent after it (ESC c), so that it follows the
// warm-up however far the terminal has parsed that, and comes before
// anything the program writes. Only then is what is drawn a first prompt.
function warmedUp() {
  if (warm !== "written") return;
  warm = "wiping";
  if (warmDrawn !== null) warmDrawn.dispose();
  warmDrawn = null;
  terminal.write("\x1bc", () => {
    warm = "none";
    if (program !== null) awaitFirstPrompt();
  });
}

// The terminal set up while the list is read: once the page has loaded and
// the browser is idle, so that the list is shown first. Until a program is
// chosen its section is laid out unseen (style.css), so that xterm.js can
// measure its characters.
function setUpTerminalSoon() {
  const soon = window.requestIdleCallback || ((work) => setTimeout(work, 50));
  const idle = () => soon(() => setUpTerminal(), { timeout: 1000 });
  if (document.readyState === "complete") idle();
  else window.addEventListener("load", idle, { once: true });
}

// The line being typed stays in view while the terminal has the focus: at a
// large zoom or on a phone the terminal is taller than the view, and the
// page would leave the cursor's row below it. "In view" is the visual
// viewport, what a phone's on-screen keyboard or a pinch zoom leaves of the
// page. Only its resize moves the page: a scroll of it is the learner's
// own, looking elsewhere, and is left alone until the cursor moves.
function followCursor() {
  let pending = false;
  const follow = () => {
    if (pending) return;
    pending = true;
    requestAnimationFrame(() => {
      pending = false;
      cursorIntoView();
    });
  };
  terminal.onCursorMove(follow);
  terminal.onResize(follow);
  window.addEventListener("resize", follow);
  if (window.visualViewport) window.visualViewport.addEventListener("resize", follow);
}

function cursorIntoView() {
  const buffer = terminal.buffer.active;
  // Not while the learner reads the terminal's scrollback, or the page's other parts.
  if (!terminal.element.contains(document.activeElement) || buffer.viewportY !== buffer.baseY) return;
  const screen = terminal.element.querySelector(".xterm-screen").getBoundingClientRect();
  const row = screen.height / terminal.rows;
  const top = screen.top + buffer.cursorY * row;
  const visual = window.visualViewport;
  const viewTop = visual ? visual.offsetTop : 0;
  const viewBottom = viewTop + (visual ? visual.height : window.innerHeight);
  // A row's height to spare, where the view has room for it.
  const spare = viewBottom - viewTop > 4 * row ? row : 0;
  if (top + row + spare > viewBottom) {
    window.scrollBy(0, top + row + spare - viewBottom);
  } else if (top - spare < viewTop) {
    window.scrollBy(0, top - spare - viewTop);
  }
}

// What the terminal sends, a key or a paste, and what the key bar sends.
function typed(data) {
  if (run !== null && run.ended) {
    // Once the page has said that it ended, Enter starts it again.
    if (data === "\r" && status.startsWith("ended")) start();
    return;
  }
  if (run !== null) run.discipline.type(data);
}

const HOME = "/home/web_user";

function keepFiles(module) {
  const FS = module.FS;
  for (const name of FS.readdir(HOME)) {
    const path = `${HOME}/${name}`;
    if (FS.isFile(FS.stat(path).mode)) kept.set(name, FS.readFile(path));
  }
}

function ended(current, exitCode) {
  if (current !== run || current.ended) return;
  current.ended = true;
  current.discipline.dispose();
  dropped = current.files.release();
  try {
    keepFiles(current.module);
  } catch (error) {
    console.error(error);
  }
  // Said on a line of its own, once what the program wrote is on the screen
  // (and its colours, had it set any, put back).
  terminal.write("\x1b[0m", () => {
    if (current !== run) return;
    const fresh = terminal.buffer.active.cursorX > 0 ? "\r\n" : "";
    terminal.write(`${fresh}\x1b[2m${text().endLine}\x1b[0m\r\n`, () => {
      if (current !== run) return;
      exitStatus = exitCode;
      status = current.ctrlC ? "endedByCtrlC" : exitCode === 0 ? "ended" : "endedWith";
      showStatus();
    });
  });
}

// The characters the answers of this run were typed with and the program
// cannot take, said under the terminal, where the learner looks.
function showRefused() {
  const characters = run === null ? [] : [...run.refused];
  const note = $("refused");
  note.hidden = characters.length === 0;
  // A mark is shown on a dotted circle, as it stands alone.
  const shown = characters.map((c) => (PageTerminal.width(c.codePointAt(0)) === 0 ? `\u25cc${c}` : c));
  note.textContent = note.hidden ? "" : text().refused(program.name, shown.join(" "));
}

// The run stopped before it began: what the storage holds cannot be its
// folder (the files view says why). Its folder is a guess, so nothing of it
// goes on to the next run.
function notStarted(current) {
  if (current !== run || current.ended) return;
  current.ended = true;
  current.discipline.dispose();
  dropped = current.files.release();
  status = "notStarted";
  showStatus();
  if (part !== null) part.notStarted();
}

// The last run, ended or dropped where it waited: settled once it has given
// its locks back, before the next run starts (Enter at once after an end
// would otherwise find the folder still held by the run that ended).
let dropped = Promise.resolve();

// The run under way dropped where it waits: its files as they are now go on
// to the next run.
function dropRun() {
  if (run === null || run.ended) return;
  if (run.module !== null) {
    try {
      keepFiles(run.module);
    } catch (error) {
      console.error(error);
    }
  }
  run.discipline.dispose();
  dropped = run.files.release();
}

function start() {
  dropRun();
  warmedUp();
  terminal.reset();
  // Backspace at the start of a line an answer wrapped onto goes back to the
  // end of the line before (reverse wraparound), so a long answer is erased
  // as it was typed.
  terminal.write("\x1b[?45h");
  const discipline = new PageTerminal({
    encoding: program.encoding,
    refused(characters) {
      if (run !== current) return;
      for (const character of characters) current.refused.add(character);
      showRefused();
    },
  });
  terminal.loadAddon(discipline);
  const current = {
    discipline,
    module: null,
    files: null,
    ended: false,
    ctrlC: false,
    refused: new Set(),
    steps: [],  // as the program reported them: [kind, a, b, c, file, line]
  };
  current.files = SiteFolder.forRun(current, () => notStarted(current));
  run = current;
  if (player !== null) player.run(current.steps);
  showRefused();
  status = "running";
  showStatus();
  terminal.focus();
  const host = {
    page: true,
    write(fd, bytes) {
      phase("output");
      if (run === current) {
        terminal.write(bytes);
        loadPlayerSoon();
        keepOfflineSoon();
      }
      return 0;
    },
    read: (what, size) => discipline.read(what, size),
    endedByCtrlC() {
      current.ctrlC = true;
    },
    // Files sent to the disk, and a folder's lock (console/files_web.cpp).
    keep: current.files.keep,
    lock: current.files.lock,
  };
  // Its steps (console/steps_web.cpp), kept for its picture, where it has one.
  if (hasPicture()) {
    host.step = (kind, a, b, c, file, line) => {
      if (run !== current) return;
      current.steps.push([kind, a, b, c, file, line]);
      if (player !== null) player.stepped();
    };
  }
  // main is called here, as an asynchronous call, rather than at start-up:
  // only so does its end come back once it has waited for the page.
  const chosen = program;
  Promise.all([dropped, loadProgram(chosen.name)])
    .then(([, { make, wasm }]) => make({
      host,
      noInitialRun: true,
      // The WebAssembly compiled once, instantiated for each run.
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(wasm, imports).then(
          (instance) => receive(instance, wasm),
          (error) => {
            console.error(error);
            ended(current, -1);
          },
        );
        return {};
      },
      preRun: [
        (module) => {
          phase("ready");
          current.module = module;
          module.FS.chdir(HOME);
          for (const [name, bytes] of kept) module.FS.writeFile(`${HOME}/${name}`, bytes);
        },
      ],
      print: (line) => console.log(line),
      printErr: (line) => console.error(line),
    }))
    .then(async (module) => {
      phase("main");
      const status = await module.ccall("main", "number", ["number", "number"], [0, 0], {
        async: true,
      });
      // The C library's exit: the program's atexit work and the last flush.
      module._exit(status);
    })
    .catch((error) => {
      // Emscripten ends a program by throwing its status.
      if (error && error.name === "ExitStatus") {
        ended(current, error.status);
      } else {
        console.error(error);
        ended(current, -1);
      }
    });
}

// The rest of the site fetched for use offline once the first program's
// first text is on the screen (its first write drawn): the worker's
// fetching and hashing of every file would otherwise take the machine from
// the first prompt.
let offlineAsked = false;

function keepOfflineSoon() {
  if (offlineAsked) return;
  offlineAsked = true;
  const drawn = terminal.onRender(() => {
    drawn.dispose();
    setTimeout(keepOffline, 0);
  });
}

// A classic script run, once it has run.
function scriptRun(src) {
  return new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = src;
    script.onload = () => {
      script.remove();
      resolve();
    };
    script.onerror = () => {
      script.remove();
      reject(new Error(`${src} could not be loaded`));
    };
    document.head.append(script);
  });
}

// A program's WebAssembly, compiled. Served, it is compiled as it arrives
// (streaming, where the host says application/wasm; else from its bytes).
// A page without an origin of its own (opaque: opened from the disk, or in
// a sandboxed frame) may fetch nothing, neither a file nor its own site as
// another's: there it comes as a script of its own (bin/NAME.wasm.js, base64).
async function compiledWasm(name, early) {
  if (self.origin === "null") {
    await scriptRun(`bin/${name}.wasm.js`);
    const bytes = Uint8Array.from(atob(window.PROGRAM_WASM[name]), (c) => c.charCodeAt(0));
    delete window.PROGRAM_WASM[name];
    return WebAssembly.compile(bytes);
  }
  const response = await (early ? early.fetched : fetch(`bin/${name}.wasm`));
  if (!response.ok) throw new Error(`bin/${name}.wasm: ${response.status}`);
  try {
    return await (early ? early.compiled : WebAssembly.compileStreaming(response.clone()));
  } catch {
    return WebAssembly.compile(await response.arrayBuffer());
  } finally {
    const [fetched] = performance.getEntriesByName(response.url);
    if (fetched) phase("fetched", fetched.responseEnd);
  }
}

// Each program's factory (its script's `Program`) and compiled WebAssembly,
// fetched and compiled together, once for the page: Restart, and a program
// chosen again, start at once. A load that failed is tried again next time.
const programFiles = new Map();

// What index.html began for a program opened by a link, taken once: its
// script's run, its WebAssembly's fetch and compilation (under way while
// this page's scripts loaded).
function earlyProgram(name) {
  const early = window.PROGRAM_EARLY;
  if (!early || early.name !== name) return null;
  delete window.PROGRAM_EARLY;
  return early;
}

function loadProgram(name) {
  if (!programFiles.has(name)) {
    const early = earlyProgram(name);
    const factory = (early ? early.ran : scriptRun(`bin/${name}.js`)).then(() => {
      phase("script");
      return window.Program;
    });
    const loading = Promise.all([factory, compiledWasm(name, early)]).then(([make, wasm]) => {
      phase("compiled");
      return { make, wasm };
    });
    loading.catch(() => programFiles.delete(name));
    programFiles.set(name, loading);
  }
  return programFiles.get(name);
}

// The chosen program loaded, then started; said where it cannot be.
function loadAndStart() {
  const chosen = program;
  loadProgram(chosen.name).then(
    () => {
      if (program === chosen) start();
    },
    (error) => {
      console.warn(error);
      if (program !== chosen) return;
      status = "failed";
      showStatus();
    },
  );
}

// Whether the program's files are here, so that it can be started.
const loaded = () => status !== "loading" && status !== "failed";

$("restart").addEventListener("click", () => {
  if (loaded()) start();
});

// The page of `program`: its terminal, its key bar, and its own part if it
// has one; the program's files fetched while the terminal is set up (where
// it is not already).
function openProgram() {
  status = "loading";
  loadAndStart();
  $("intro").removeAttribute("role");
  $("run").hidden = false;
  $("run-name").textContent = program.name;
  $("chooser").classList.add("aside");
  for (const link of document.querySelectorAll("#programs a[aria-current]")) link.removeAttribute("aria-current");
  const current = document.querySelector(`#programs li[data-name="${program.name}"] a`);
  if (current) current.setAttribute("aria-current", "page");
  showPictureSwitch();
  // The program's own part first: the store's view opens the browser's
  // storage, which then opens while the terminal is set up.
  if (Object.hasOwn(PARTS, program.name)) {
    $("part").hidden = false;
    part = PARTS[program.name]($("part"), {
      folder: SiteFolder,
      running: () => run !== null && !run.ended,
      cleared: () => kept.clear(),
      retry: () => {
        if (loaded() && (run === null || run.ended)) start();
      },
    });
  }
  setUpTerminal();
  if (warm === "none") awaitFirstPrompt();
  keyBar = new KeyBar({ bar: $("keys"), toggle: $("key-bar"), program, send: typed });
  terminal.loadAddon(keyBar);
  showTexts();
  // Its page laid out once, all of it written: the terminal as wide as it is
  // shown; the keys to the terminal from the choice on (focused now, while
  // the program's files come, rather than when it starts).
  fitWidth();
  terminal.focus();
}

// Another program in the same terminal: the run under way dropped, and
// nothing of it left, neither on the screen nor in its folder (a page of its
// own would start empty too).
function switchProgram(chosen) {
  dropRun();
  run = null;
  kept.clear();
  keyBar.dispose();
  keyBar = null;
  player = null;
  playerLoading = null;
  $("player").replaceChildren();
  terminal.reset();
  program = chosen;
  openProgram();
}

// A program chosen in the list opens in this page, without loading the page
// again: its scripts, its styles and its terminal are here already, so the
// program starts the sooner; another chosen later takes the same terminal.
// A program with a part of its own (the store's files) is a page of its own,
// and so is any program chosen from its page, or from a page that the worker
// keeping the site offline does not run (offline.js).
$("programs").addEventListener("click", (event) => {
  const link = event.target.closest("a");
  if (link === null || event.button !== 0) return;
  if (event.ctrlKey || event.metaKey || event.shiftKey || event.altKey) return;
  const chosen = PROGRAMS.find((p) => p.name === link.closest("li").dataset.name);
  if (!chosen || chosen === program) return;
  if (program !== null && (part !== null || Object.hasOwn(PARTS, chosen.name) || !loadsHere())) return;
  event.preventDefault();
  history.pushState(null, "", link.href);
  asked = chosen.name;
  window.scrollTo(0, 0);
  if (program === null) {
    program = chosen;
    openProgram();
  } else {
    switchProgram(chosen);
  }
});

// Back to the list (or forward again): the page as its address says.
window.addEventListener("popstate", () => location.reload());

if (program !== null) {
  openProgram();
} else {
  if (asked !== null) $("intro").setAttribute("role", "alert");
  showTexts();
  setUpTerminalSoon();
}

// For the tests, and anyone at the browser's console: the page's terminal
// (xterm's), and the run under way or ended last (its module the program's
// memory and files).
window.pageState = {
  get terminal() {
    return terminal;
  },
  get run() {
    return run;
  },
  get player() {
    return player;
  },
};

// For the tests, and anyone at the browser's console: what the terminal
// shows, its scrollback included, as text: a line that wrapped is one line,
// blanks at the end of a line are left out, and so are the empty rows below.
window.screenText = () => {
  if (terminal === null) return "";
  const buffer = terminal.buffer.active;
  const lines = [];
  for (let row = 0; row < buffer.length; ++row) {
    const line = buffer.getLine(row);
    const text = line.translateToString(true);
    if (line.isWrapped && lines.length > 0) {
      lines[lines.length - 1] += text;
    } else {
      lines.push(text);
    }
  }
  const trimmed = lines.map((line) => line.replace(/\s+$/, ""));
  while (trimmed.length > 0 && trimmed[trimmed.length - 1] === "") trimmed.pop();
  return trimmed.join("\n");
};
