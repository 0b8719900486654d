#include "fault_point.hpp"

int HibaPont(const char*, const char*) { return 0; }
