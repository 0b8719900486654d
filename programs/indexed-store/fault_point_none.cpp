#include "fault_point.hpp"

int HibaPont(const char*, const char*) { return 0; }

void LepesVolt(const char*, const char*, bool) {}
