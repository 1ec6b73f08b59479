// libFuzzer's entry for the loaders (built by KELSO_FUZZ with clang; run by scripts/fuzz).
// An exception that escapes ends the process, which libFuzzer records as a crash with its input.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_loaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kelso::fuzz::fuzzLoaders(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
