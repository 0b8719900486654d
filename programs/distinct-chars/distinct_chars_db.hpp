#pragma once

// The number of different bytes of the zero-terminated `line`, whose bytes
// the caller has checked to be below 128 with JoSztring.
int DistinctCharsDb(const char* line);
