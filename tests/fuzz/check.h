#pragma once
// What every decoder target asks of its input besides not crashing.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "records/file_check.h"

namespace cv::fuzz {

// A sanitizer report is a crash; so is a broken promise, made loud the same way.
inline void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

// A repaired file is sound: checked again it needs nothing more, so the program
// never writes back what it would repair at the next start.
inline void RequireRepairSettles(FileCheck check, const uint8_t* data, size_t size) {
  const CheckedFile first = check(std::vector<uint8_t>(data, data + size));
  const CheckedFile second = check(first.bytes);
  Require(second.repairs.empty(), "a repaired file needs repair again");
  Require(second.bytes == first.bytes, "a repaired file changes when checked again");
}

}  // namespace cv::fuzz
