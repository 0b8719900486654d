/*
 * The program's own build: every file step goes on, and none is recorded.
 */
#include "fault_point.hpp"

int fault_point(const char*, const char*) { return 0; }

void step_taken(const char*, const char*, bool) {}
