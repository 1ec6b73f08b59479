#pragma once
// The whole of a file the test or the program under test wrote; empty when there is none, so
// that a missing file fails the comparison that follows rather than the test's set-up.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kelso::testing {

inline std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace kelso::testing
