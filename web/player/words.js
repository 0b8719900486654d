// Hungarian words a picture says a number with, put beside the picture by
// the build (web/player-build.js).

// The article before a number as it is read out: "az" before one that
// starts with a vowel (1, 5, 50, 1000: egy, öt, ötven, ezer), "a" otherwise.
export const article = (n) => (/^(5|1(...)*$)/.test(String(n)) ? "az" : "a");
export const Az = (n) => (article(n) === "az" ? "Az" : "A");
