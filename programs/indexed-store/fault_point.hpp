#pragma once

// A point where a test build may make a file step fail, and where it records
// the steps the file unit takes. The program's own build neither fails nor
// records one (fault_point_none.cpp).

// Called at the start of every step with the step's name and the file's: 0
// to go on, otherwise the error number the step fails with, without its
// system call being made.
int fault_point(const char* step, const char* name);

// Called where the step's system call returned, with that call's own result,
// so that a record says what the system was asked and answered, never only
// what was meant.
void step_taken(const char* step, const char* name, bool succeeded);
