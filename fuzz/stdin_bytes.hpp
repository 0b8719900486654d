#pragma once

// Lets a fuzz target hand its bytes to code that reads standard input.
#include <cstddef>
#include <cstdint>
#include <cstdio>

inline bool feed_stdin(const std::uint8_t* data, std::size_t size) {
  static FILE* current = nullptr;
  if (current != nullptr) std::fclose(current);
  // fmemopen wants a non-empty buffer: an empty input is an empty stream.
  static const char empty[1] = {0};
  current = size > 0 ? fmemopen(const_cast<std::uint8_t*>(data), size, "r")
                     : fmemopen(const_cast<char*>(empty), 1, "r");
  if (current == nullptr) return false;
  if (size == 0) std::fgetc(current);
  stdin = current;
  return true;
}
