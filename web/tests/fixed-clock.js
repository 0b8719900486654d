// Loaded before a program of the web build run under node (node --require):
// its clock stands still at SUITE_CLOCK (milliseconds since 1970), as the
// page's does in a test that compares the two.
"use strict";
const fixed = Number(process.env.SUITE_CLOCK);
Date.now = () => fixed;
