/*
 * Runs the exit-time check on each fuzz input, aborting on failure.
 */
#include "fuzz/FuzzTarget.h"
#include "fuzz/SavedTextChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzchecks::Report(fuzzchecks::CheckExitTime({data, size}));
  return 0;
}
