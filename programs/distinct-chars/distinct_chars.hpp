// The distinct characters of a line of 7-bit characters: the check, then the count.
#pragma once

// 1 when every byte of the zero-terminated `line` is below 128, else 0; the
// empty line is accepted.
int JoSztring(const char* line);

// The number of different bytes of the zero-terminated `line`, whose bytes
// the caller has checked to be below 128 with JoSztring.
int DistinctCharsDb(const char* line);
