// The player: a program's steps, as the page received them while it ran,
// drawn by the program's picture (a module of its folder, named by its
// declaration's picture:), one step at a time, at the learner's pace; beside
// it the program's source with the line of the current step lit.
//
// Each picture is a state made afresh by start() and changed by apply(state,
// step) for each step in order, drawn by draw(state, step, texts) as SVG and
// said by say(state, step, texts) in one line. Only the kinds it takes are
// kept; any other (a kind this page does not know) is passed by.
//
// The position is how many of the kept steps are applied. Playing, it moves
// on one step a tick, up to the newest: a program that ran to its end at once
// is replayed, a key program's picture follows its keys. A move by the
// learner holds the picture there (the program runs on); the next step the
// program reports brings it back, unless paused.

const WORDS = {
  hu: {
    player: "Lejátszó",
    start: "Az elejére",
    back: "Egy lépés vissza",
    play: "Lejátszás",
    pause: "Szünet",
    forward: "Egy lépés előre",
    end: "A végére",
    speed: "Sebesség",
    perSecond: (n) => `${n} lépés/s`,
    counter: (at, all) => `lépés: ${at} / ${all}`,
    none: "Még nincs lépés.",
    atStart: "A kezdet, még egy lépés előtt.",
    stepSaid: (at, all, said) => `${at}/${all}: ${said}`,
    source: "A program forrása",
    keys: "Billentyűk a lejátszón: ← és → lépés, Home és End eleje és vége, P lejátszás és szünet.",
  },
  en: {
    player: "Player",
    start: "To the start",
    back: "One step back",
    play: "Play",
    pause: "Pause",
    forward: "One step forward",
    end: "To the end",
    speed: "Speed",
    perSecond: (n) => `${n} steps/s`,
    counter: (at, all) => `step ${at} of ${all}`,
    none: "No step yet.",
    atStart: "The start, before any step.",
    stepSaid: (at, all, said) => `${at}/${all}: ${said}`,
    source: "The program's source",
    keys: "Keys on the player: ← and → step, Home and End the start and the end, P play and pause.",
  },
};

const SPEEDS = [1, 2, 4, 8, 16];

// The buttons' symbols, drawn: a font may lack the media symbols.
const icon = (shapes) =>
  `<svg viewBox="0 0 16 16" width="16" height="16" aria-hidden="true" focusable="false">${shapes}</svg>`;
const ICONS = {
  start: icon('<rect x="1" y="3" width="2" height="10"/><path d="M9 3v10L3 8zM15 3v10L9 8z"/>'),
  back: icon('<path d="M12 3v10L5 8z"/>'),
  play: icon('<path d="M4 2v12l10-6z"/>'),
  pause: icon('<rect x="3" y="2" width="3.5" height="12"/><rect x="9.5" y="2" width="3.5" height="12"/>'),
  forward: icon('<path d="M4 3v10l7-5z"/>'),
  end: icon('<path d="M1 3v10l6-5zM7 3v10l6-5z"/><rect x="13" y="3" width="2" height="10"/>'),
};
const SVG = "http://www.w3.org/2000/svg";

function element(tag, attributes = {}, text = null) {
  const made = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, value);
  if (text !== null) made.textContent = text;
  return made;
}

// The player made in `container` for a program whose picture is `picture`,
// its kinds named by `kinds` (the console's table of step kinds) and its
// source files `sources` ({ path: text }).
export function makePlayer(container, { picture, kinds, sources, language }) {
  let words = WORDS[language];
  let texts = picture.texts[language];
  let raw = [];  // the run's steps as the page keeps them: [kind, a, b, c, file, line]
  let seen = 0;  // how many of them have been looked at
  const steps = [];  // those the picture takes: { kind, a, b, c, file, line }
  let at = 0;  // steps applied
  let state = picture.start();
  let stateAt = 0;
  let paused = false;
  let held = false;
  let speed = 4;
  let timer = null;
  const takes = new Set(picture.takes);

  container.replaceChildren();
  const heading = element("h3", { id: "player-heading" });
  container.setAttribute("aria-labelledby", "player-heading");
  const figure = element("div", { class: "picture" });
  const controls = element("div", { class: "player-controls", role: "group" });
  const button = (name) => {
    const made = element("button", { type: "button", "data-control": name });
    made.append(element("span", { class: "icon" }), element("span", { class: "label" }));
    made.firstChild.innerHTML = ICONS[name];
    controls.append(made);
    return made;
  };
  const startButton = button("start");
  const backButton = button("back");
  const playButton = button("play");
  const forwardButton = button("forward");
  const endButton = button("end");
  const speedLabel = element("label", { class: "speed" });
  const speedName = element("span");
  const speedChoice = element("select", { "data-control": "speed" });
  for (const n of SPEEDS) speedChoice.append(element("option", { value: String(n) }));
  speedChoice.value = String(speed);
  speedLabel.append(speedName, " ", speedChoice);
  const counter = element("span", { class: "counter" });
  controls.append(speedLabel, counter);
  const said = element("p", { class: "said", "aria-live": "polite" });
  const hint = element("p", { class: "hint" });
  const sourceBox = element("div", { class: "source" });
  const sourceName = element("p", { class: "file" });
  const sourceText = element("pre", { tabindex: "0" });
  sourceBox.append(sourceName, sourceText);
  container.append(heading, figure, controls, said, hint, sourceBox);

  // ---- the source ----
  const files = Object.keys(sources);
  let shownFile = null;
  let litLine = 0;
  function showSource(file, line) {
    if (!Object.hasOwn(sources, file)) file = files[0];
    if (file !== shownFile) {
      shownFile = file;
      sourceName.textContent = file;
      sourceText.replaceChildren(
        ...sources[file].replace(/\n$/, "").split("\n").map((text, i) => {
          const row = element("span", { class: "line", "data-line": String(i + 1) });
          row.append(element("span", { class: "number", "aria-hidden": "true" }, String(i + 1).padStart(3)), ` ${text}\n`);
          return row;
        }),
      );
      litLine = 0;
    }
    if (line === litLine) return;
    const old = sourceText.querySelector(".lit");
    if (old) {
      old.classList.remove("lit");
      old.removeAttribute("aria-current");
    }
    litLine = line;
    const row = sourceText.querySelector(`[data-line="${line}"]`);
    if (row === null) return;
    row.classList.add("lit");
    row.setAttribute("aria-current", "true");
    // The lit line in the middle of the source's own box; the page stays.
    sourceText.scrollTop = row.offsetTop - sourceText.clientHeight / 2;
  }

  // ---- the picture ----
  function stateFor(position) {
    if (position < stateAt) {
      state = picture.start();
      stateAt = 0;
    }
    while (stateAt < position) picture.apply(state, steps[stateAt++]);
    return state;
  }

  const drawTimes = [];
  function draw() {
    const began = performance.now();
    const step = at > 0 ? steps[at - 1] : null;
    const { width, height, body } = picture.draw(stateFor(at), step, texts);
    figure.innerHTML =
      `<svg xmlns="${SVG}" viewBox="0 0 ${width} ${height}" role="img" aria-labelledby="player-heading">` +
      `${body}</svg>`;
    figure.dataset.at = String(at);
    figure.dataset.steps = String(steps.length);
    counter.textContent = words.counter(at, steps.length);
    showSource(step ? step.file : files[0], step ? step.line : 0);
    showBounds();
    showPlay();
    drawTimes.push(performance.now() - began);
  }

  function sayStep() {
    if (at === 0) {
      said.textContent = steps.length === 0 ? words.none : words.atStart;
      return;
    }
    said.textContent = words.stepSaid(at, steps.length, picture.say(state, steps[at - 1], texts));
  }

  // A button with nothing to do where the picture is says so, and keeps the
  // focus (a disabled one would lose it, and the keys with it).
  function showBounds() {
    for (const made of [startButton, backButton]) made.setAttribute("aria-disabled", String(at === 0));
    for (const made of [forwardButton, endButton]) made.setAttribute("aria-disabled", String(at === steps.length));
  }

  const playing = () => !paused && !held;
  function showPlay() {
    const name = playing() ? "pause" : "play";
    playButton.firstChild.innerHTML = ICONS[name];
    playButton.querySelector(".label").textContent = words[name];
  }

  // ---- the pace ----
  function tick() {
    timer = null;
    if (!playing() || at >= steps.length) return;
    at += 1;
    draw();
    schedule();
  }
  function schedule() {
    if (timer === null && playing() && at < steps.length) timer = setTimeout(tick, 1000 / speed);
  }

  // A move of the learner's: the picture held there, and the step said.
  function moveTo(position, hold) {
    at = Math.max(0, Math.min(steps.length, position));
    if (!paused) held = hold;
    draw();
    sayStep();
    schedule();
  }

  function playOrPause() {
    if (playing()) {
      paused = true;
    } else {
      paused = false;
      held = false;
      if (at === steps.length) at = 0;  // played again from the start
      draw();
    }
    showPlay();
    schedule();
  }

  startButton.addEventListener("click", () => moveTo(0, true));
  backButton.addEventListener("click", () => moveTo(at - 1, true));
  forwardButton.addEventListener("click", () => moveTo(at + 1, true));
  endButton.addEventListener("click", () => moveTo(steps.length, false));
  playButton.addEventListener("click", playOrPause);
  speedChoice.addEventListener("change", () => {
    speed = Number(speedChoice.value);
    clearTimeout(timer);
    timer = null;
    schedule();
  });
  container.addEventListener("keydown", (event) => {
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    if (event.target === speedChoice && event.key !== "p" && event.key !== "P") return;
    const moves = {
      ArrowLeft: () => moveTo(at - 1, true),
      ArrowRight: () => moveTo(at + 1, true),
      Home: () => moveTo(0, true),
      End: () => moveTo(steps.length, false),
      p: playOrPause,
      P: playOrPause,
    };
    if (!Object.hasOwn(moves, event.key)) return;
    event.preventDefault();
    moves[event.key]();
  });
  // A swipe across the picture steps on a touch screen, as the buttons do.
  let touchedAt = null;
  figure.addEventListener("touchstart", (event) => {
    touchedAt = event.touches.length === 1 ? event.touches[0].clientX : null;
  }, { passive: true });
  figure.addEventListener("touchend", (event) => {
    if (touchedAt === null) return;
    const moved = event.changedTouches[0].clientX - touchedAt;
    touchedAt = null;
    if (Math.abs(moved) > 40) moveTo(at + (moved < 0 ? 1 : -1), true);
  });

  function showTexts(chosen) {
    words = WORDS[chosen];
    texts = picture.texts[chosen];
    heading.textContent = texts.title;
    controls.setAttribute("aria-label", words.player);
    for (const [made, name] of [[startButton, "start"], [backButton, "back"], [forwardButton, "forward"], [endButton, "end"]]) {
      made.querySelector(".label").textContent = words[name];
    }
    speedName.textContent = words.speed;
    SPEEDS.forEach((n, i) => {
      speedChoice.options[i].textContent = words.perSecond(n);
    });
    hint.textContent = words.keys;
    sourceText.setAttribute("aria-label", words.source);
    draw();
    if (said.textContent !== "") sayStep();
  }

  // The steps the page has received since they were last looked at.
  function stepped() {
    const before = steps.length;
    for (; seen < raw.length; ++seen) {
      const [kind, a, b, c, file, line] = raw[seen];
      const name = kinds[kind];
      if (name !== undefined && takes.has(name)) steps.push({ kind: name, a, b, c, file, line });
    }
    if (steps.length === before) return;
    // The program went on: back to following it, unless paused.
    if (held && !paused) held = false;
    counter.textContent = words.counter(at, steps.length);
    figure.dataset.steps = String(steps.length);
    showBounds();
    showPlay();
    schedule();
  }

  // A new run of the program: its steps from the start.
  function run(received) {
    raw = received;
    seen = 0;
    steps.length = 0;
    at = 0;
    state = picture.start();
    stateAt = 0;
    held = false;
    said.textContent = "";
    draw();
    stepped();
  }

  showTexts(language);
  return { run, stepped, showTexts, drawTimes, get at() { return at; }, get steps() { return steps.length; } };
}
