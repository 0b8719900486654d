#pragma once

// Checks that `word` is single digits joined by + and - (odd length, digits at
// the even positions, signs at the odd ones) and, if so, evaluates it strictly
// from left to right. `valid` becomes 1 or 0; `value` is written only with 1.
void Ertekel(const char* word, int& valid, int& value);
