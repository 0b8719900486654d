// The page's own words, Hungarian and English, one table for all its parts:
// for each language, the page's (page.js) and the key bar's (keybar.js). A
// program's own part of the page brings its own, beside it in its folder.
export const TEXTS = {
  hu: {
    page: {
      title: "Konzolos gyakorlatok",
      intro:
        "Tizenhat kis konzolos program a böngészőben: semmit sem kell telepíteni. " +
        "A kiválasztott program itt, az oldalon fut, egy terminálban.",
      programs: "Programok",
      back: "Vissza a listához",
      restart: "Újraindítás",
      switchTo: "English",
      switchLang: "en",
      reader: "Képernyőolvasó mód",
      on: "be",
      off: "ki",
      terminal: "Terminál: a program párbeszéde, magyarul",
      tooMuchOutput: "Túl sok a kiírt sor a felolvasáshoz: a terminál sorai egyenként olvashatók.",
      loading: "A program betöltődik…",
      running: "A program fut.",
      ended: "A program véget ért.",
      endedWith: (status) => `A program véget ért, kilépési kódja ${status}.`,
      endedByCtrlC: "A program véget ért: a Ctrl-C leállította.",
      again: "Újraindítás: Enter vagy az Újraindítás gomb.",
      endLine: "[A program véget ért. Újraindítás: Enter]",
      keys: (named) =>
        `Minden billentyű azonnal a programhoz jut${named ? `: ${named}` : ", bármelyik továbbvisz"}. ` +
        "Ctrl-C: a program leállítása. Tab: ki a terminálból.",
      answers:
        "A válasz Enterrel küldhető el, gépelés közben a Backspace töröl. " +
        "Ctrl-D: a bemenet vége, Ctrl-C: a program leállítása. Tab: ki a terminálból.",
      unknown: (name) => `Nincs ilyen program: ${name}. Az alábbiak közül lehet választani.`,
      noName: "A cím nem nevez meg programot (a ?program= üres). Az alábbiak közül lehet választani.",
      failed: "A program nem tölthető be.",
      refused: (name, characters) =>
        `Ezeket a karaktereket a ${name} nem tudja fogadni, ezért nem kerültek a válaszba: ${characters}. ` +
        "A program a Windows-1250 kódlap karaktereit fogadja: az angol ábécé betűit, a magyar és " +
        "más közép-európai nyelvek ékezetes betűit, a számjegyeket és az írásjeleket.",
      notStarted: "A program nem indult el: a tárolt fájljai nem olvashatók (lásd lent).",
      newVersion:
        "Elkészült az oldal új változata. Akkor lép életbe, amikor az oldal egyik lapon sincs már " +
        "nyitva, vagy most, a gombbal: ekkor az oldal minden lapja újratöltődik, a futó program újraindul.",
      useNewVersion: "Az új változat használata",
      showPicture: "A kép mutatása",
      hidePicture: "A kép elrejtése",
    },
    keyBar: {
      bar: "Billentyűk, érintőképernyőhöz",
      show: "Billentyűgombok mutatása",
      hide: "Billentyűgombok elrejtése",
      any: "Bármely billentyű",
    },
  },
  en: {
    page: {
      title: "Console exercises",
      intro:
        "Sixteen small console programs in your browser: nothing to install. " +
        "The one you choose runs here, in a terminal on the page. " +
        "The programs speak Hungarian, as the exercises do.",
      programs: "Programs",
      back: "Back to the list",
      restart: "Start again",
      switchTo: "Magyar",
      switchLang: "hu",
      reader: "Screen reader mode",
      on: "on",
      off: "off",
      terminal: "Terminal: the program's dialogue, in Hungarian",
      tooMuchOutput: "Too much output to read out: the terminal's rows can be read one by one.",
      loading: "Loading the program…",
      running: "The program is running.",
      ended: "The program has ended.",
      endedWith: (status) => `The program has ended with status ${status}.`,
      endedByCtrlC: "The program has ended: Ctrl-C stopped it.",
      again: "Start it again: Enter or the Start again button.",
      endLine: "[The program has ended. Enter: start again]",
      keys: (named) =>
        `Each key goes to the program at once${named ? `: ${named}` : "; any key goes on"}. ` +
        "Ctrl-C stops the program. Tab leaves the terminal.",
      answers:
        "Type an answer and send it with Enter; Backspace corrects it. " +
        "Ctrl-D ends the input, Ctrl-C stops the program. Tab leaves the terminal.",
      unknown: (name) => `There is no program called ${name}. Choose one of these.`,
      noName: "The address names no program (?program= is empty). Choose one of these.",
      failed: "The program could not be loaded.",
      refused: (name, characters) =>
        `${name} cannot take these characters, so they were left out of the answer: ${characters}. ` +
        "It takes the characters of the Windows-1250 code page: the English alphabet, the " +
        "accented letters of Hungarian and other Central European languages, digits and punctuation.",
      notStarted: "The program was not started: its stored files cannot be read (see below).",
      newVersion:
        "A new version of the page is ready. It takes over once no tab has the page open, or now, " +
        "with the button: every tab of the page then reloads, and the program running starts again.",
      useNewVersion: "Use the new version",
      showPicture: "Show the picture",
      hidePicture: "Hide the picture",
    },
    keyBar: {
      bar: "Keys, for a touch screen",
      show: "Show the key buttons",
      hide: "Hide the key buttons",
      any: "Any key",
    },
  },
};
