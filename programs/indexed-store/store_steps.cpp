/*
 * Before each file step a fault point may fail it, setting errno; after the step, its result is
 * recorded with errno kept.
 */
#include "store_steps.hpp"

#include <cerrno>

#include "fault_point.hpp"

bool step_fails(const char* step, const char* name) {
  int error = fault_point(step, name);
  if (error != 0) errno = error;
  return error != 0;
}

bool step_done(const char* step, const char* name, bool succeeded) {
  int error = errno;
  step_taken(step, name, succeeded);
  errno = error;
  return succeeded;
}
