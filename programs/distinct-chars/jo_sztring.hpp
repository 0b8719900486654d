#pragma once

// 1 when every byte of the zero-terminated `line` is below 128, else 0; the
// empty line is accepted.
int JoSztring(const char* line);
