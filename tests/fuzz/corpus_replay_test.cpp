// Every input the loader fuzzer kept, replayed on every build, so that a compiler without
// libFuzzer still runs each case once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "fuzz/fuzz_loaders.h"
#include "read_file.h"

namespace kelso::fuzz {
namespace {

TEST(FuzzCorpus, EveryKeptInputIsTakenOrRefusedWithTheGamesOwnError) {
  std::vector<std::filesystem::path> cases;
  for (const auto& e : std::filesystem::directory_iterator(KELSO_FUZZ_CORPUS))
    if (e.is_regular_file()) cases.push_back(e.path());
  std::sort(cases.begin(), cases.end());
  ASSERT_FALSE(cases.empty()) << "no corpus in " << KELSO_FUZZ_CORPUS;
  int perLoader[static_cast<int>(Loader::Count)] = {};
  for (const auto& c : cases) {
    const std::string input = kelso::testing::readFile(c);
    if (!input.empty()) ++perLoader[static_cast<int>(pickedLoader(input))];
    try {
      fuzzLoaders(input);
    } catch (const std::exception& e) {
      ADD_FAILURE() << c.filename() << ": " << e.what();
    }
  }
  for (int n : perLoader) EXPECT_GT(n, 0) << "a loader without a kept case";
}

}  // namespace
}  // namespace kelso::fuzz
