// Keeps a routines library valid for a program whose code is all in main.
