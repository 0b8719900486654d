// The test build's fault point: fails the one step whose number (counted from
// 1 over the whole run) is STORE_FAULT_AT, with the error number
// STORE_FAULT_ERRNO, and writes every step, one a line, to the file
// STORE_FAULT_LOG: "N step file", with " failed" after the one it failed and
// " refused" after one whose system call failed by itself. A step is written
// when its call has returned, so a step whose call is not made is missing.
#include <cstdio>
#include <cstdlib>

#include "fault_point.hpp"

namespace {

long env_number(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::strtol(value, nullptr, 10) : 0;
}

long g_steps = 0;

void log_step(const char* step, const char* name, const char* note) {
  if (const char* log_path = std::getenv("STORE_FAULT_LOG")) {
    if (std::FILE* f = std::fopen(log_path, "a")) {
      std::fprintf(f, "%ld %s %s%s\n", g_steps, step, name != nullptr ? name : "-", note);
      std::fclose(f);
    }
  }
}

}  // namespace

int fault_point(const char* step, const char* name) {
  static const long failing_step = env_number("STORE_FAULT_AT");
  static const int error = static_cast<int>(env_number("STORE_FAULT_ERRNO"));
  if (++g_steps != failing_step) return 0;
  log_step(step, name, " failed");
  return error;
}

void step_taken(const char* step, const char* name, bool succeeded) {
  log_step(step, name, succeeded ? "" : " refused");
}
