// Resident memory from /proc/self.
#include "resident_memory.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace bench {

namespace {

// A field of /proc/self/status, given in kB there, in MiB.
double StatusFieldMiB(const std::string& name) {
  std::ifstream status("/proc/self/status");
  const std::string field = name + ":";
  std::string line;
  while (std::getline(status, line)) {
    if (line.compare(0, field.size(), field) == 0) return std::stod(line.substr(field.size())) / 1024.0;
  }
  return 0;
}

}  // namespace

double PeakResidentMiB() { return StatusFieldMiB("VmHWM"); }

double ResidentMiB() { return StatusFieldMiB("VmRSS"); }

void RestartPeakResident() {
  malloc_trim(0);
  // Writing 5 resets the high-water mark to the present resident size.
  std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace bench
