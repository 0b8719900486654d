// The programs' own sink: no step goes anywhere.
#include "console/steps.hpp"

namespace console {

void report_step(const Step&) {}

}  // namespace console
