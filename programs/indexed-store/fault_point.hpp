#pragma once

// A point where a test build may make a file step fail, called by the file
// unit at the start of every step with the step's name and the file's. The
// program's own build never fails one (fault_point_none.cpp).

// 0 to go on; otherwise the error number the step fails with.
int HibaPont(const char* lepes, const char* nev);
