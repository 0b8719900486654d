#include "parancsok.hpp"

int FajlVan(const char* name, Open& why) {
  File f;
  why = open_file(name, Mode::read, f);
  if (why != Open::ok) return 0;
  // A file whose closing fails is not one the store can trust.
  if (!close_file(f)) {
    why = Open::error;
    return 0;
  }
  return 1;
}
