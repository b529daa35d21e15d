// The process's resident memory, as the benchmarks report it.
#pragma once

namespace bench {

// The high-water mark of resident memory since the start or the last
// RestartPeakResident, in MiB (VmHWM).
double PeakResidentMiB();

// The resident memory now, in MiB (VmRSS).
double ResidentMiB();

// Returns freed heap pages to the system and starts the high-water mark
// afresh, so that a peak shows the measured work alone.
void RestartPeakResident();

}  // namespace bench
