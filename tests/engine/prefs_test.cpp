/*
 * Runs preference stores, one in memory and one backed by a JSON file, through the same fill and
 * expectFilled pair, then tests the file's life on disk and the choice of its folder. The file
 * tests follow prefs.json and its companions: prefs.json.tmp during a write, prefs.json.bak for
 * the previous contents, and .damaged names for unreadable files moved aside. Several of them
 * break something on disk first, then open a store or call a setter and compare values, warnings
 * and raw bytes. Opening a second store on the same folder shows what really reached the disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/data_folder.h"
#include "engine/prefs/file_pref_store.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/storage_error.h"
#include "read_file.h"

namespace kelso {
namespace {

namespace fs = std::filesystem;

using kelso::testing::readFile;

// Binary mode keeps bytes such as 0xff as given. The stream closes on return, so a store opened on
// the next line reads the full contents.
void spit(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A fresh folder under /tmp for each test, removed afterwards.
class PrefsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name make the path, for example
    // /tmp/kelso-prefs-4242-RoundTripSurvivesReopening, so tests run in parallel processes do not
    // share files.
    dir_ = fs::path("/tmp") /
           ("kelso-prefs-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused: a folder left by a run that died before TearDown could have this
    // name, and its files would become the starting state.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path main() const { return dir_ / "prefs.json"; }
  fs::path backup() const { return dir_ / "prefs.json.bak"; }

  fs::path dir_;
};

// Keys and values the store must carry unchanged: commas, spaces, Japanese, empty text, the
// integer limits.
const std::map<std::string, int> kInts = {{"SVday", 9999}, {"a,b", -1}, {"min", INT_MIN}, {"max", INT_MAX}, {"", 0}};
// The last key holds a quote, a backslash and a newline, which JSON can carry only escaped. Its
// empty value must still count as present.
const std::map<std::string, std::string> kStrings = {{"svItmTre", "0,0,1,2,3,72.00,0.71,-1.50,30,40,40"},
                                                     {" spaced key ", "two  spaces"},
                                                     {"日本語のキー", "かな、カナ"},
                                                     {"quote\"and\\slash\n", ""}};

void fill(PrefStore& store) {
  store.setInt("flip", 5);  // then text under the same key: one key space
  store.setString("flip", "now text");
  for (const auto& [k, v] : kInts) store.setInt(k, v);
  for (const auto& [k, v] : kStrings) store.setString(k, v);
}

// The fallbacks 12345 and "none" occur in neither table, so getting one back proves the lookup
// missed. Reading a key as the other kind must give the fallback, with no conversion.
void expectFilled(const PrefStore& store) {
  for (const auto& [k, v] : kInts) {
    EXPECT_TRUE(store.hasKey(k)) << k;
    EXPECT_EQ(store.getInt(k, 12345), v) << k;
    EXPECT_EQ(store.getString(k, "none"), "none") << k;
  }
  for (const auto& [k, v] : kStrings) {
    EXPECT_EQ(store.getString(k, "none"), v) << k;
    EXPECT_EQ(store.getInt(k, 12345), 12345) << k;
  }
  EXPECT_EQ(store.getString("flip", ""), "now text");
  // The integer 5 set first must be gone; if both kinds were kept side by side, this would return
  // 5.
  EXPECT_EQ(store.getInt("flip", -7), -7);
  EXPECT_FALSE(store.hasKey("absent"));
  EXPECT_EQ(store.getString("absent", "naiyo"), "naiyo");
}

TEST(MemoryPrefStore, KeepsValuesOfBothKindsUnderAnyKey) {
  MemoryPrefStore store;
  fill(store);
  expectFilled(store);
}

TEST_F(PrefsFileTest, RoundTripSurvivesReopening) {
  {
    FilePrefStore store(dir_ / "not" / "yet");  // the first set creates the folders
    fill(store);
    expectFilled(store);
    EXPECT_TRUE(store.warnings().empty());
  }
  // The first store is out of scope by now, so these values can come only from the disk.
  FilePrefStore reopened(dir_ / "not" / "yet");
  expectFilled(reopened);
  EXPECT_TRUE(reopened.warnings().empty());
}

TEST_F(PrefsFileTest, EachSetReplacesTheFileAndKeepsThePreviousOneAsBackup) {
  FilePrefStore store(dir_);
  store.setInt("SVday", 1);
  EXPECT_FALSE(fs::exists(backup()));  // nothing earlier to keep
  const std::string first = readFile(main());
  store.setInt("SVday", 2);
  // The backup must be the earlier file byte for byte, not a fresh rendering of the earlier
  // values.
  EXPECT_EQ(readFile(backup()), first);
  EXPECT_FALSE(fs::exists(dir_ / "prefs.json.tmp"));
  // The backup alone is a complete store with the earlier value.
  fs::remove(main());
  FilePrefStore fromBackup(dir_);
  // The backup lags one set behind: after 1 and then 2 it holds 1. A 0 here would mean it was not
  // read.
  EXPECT_EQ(fromBackup.getInt("SVday", 0), 1);
  ASSERT_EQ(fromBackup.warnings().size(), 1u);
  EXPECT_TRUE(contains(fromBackup.warnings()[0], main().string() + " is missing; using the backup " + backup().string()))
      << fromBackup.warnings()[0];
}

struct DamagedCase {
  const char* label;
  std::string bytes;
  std::string problem;  // part of the warning that says what is wrong
};

// Columns count from 1. The cut-short text has 29 characters, so its error is at column 30, just
// past the end; 1e999 starts at column 20. 4294967296 is 2^32, a whole number that does not fit a
// 32-bit int and must be refused, not wrapped to 0.
const std::vector<DamagedCase> kDamaged = {
    {"empty file", "", "not valid JSON: parse error at line 1, column 1"},
    {"cut short", R"({"ints": {"SVday": 3}, "strin)", "parse error at line 1, column 30"},
    {"number too large", R"({"ints": {"SVday": 1e999}, "strings": {}})", "the number 1e999 is too large at line 1, column 20"},
    {"not an object", "[1, 2]", R"(expected an object with the members "ints" and "strings")"},
    {"member missing", R"({"ints": {}})", R"(expected an object with the members "ints" and "strings")"},
    {"text as integer", R"({"ints": {"SVday": "3"}, "strings": {}})", R"("ints" entry "SVday" is not an integer)"},
    {"fraction", R"({"ints": {"SVday": 1.5}, "strings": {}})", R"("ints" entry "SVday" is not an integer)"},
    {"too large", R"({"ints": {"SVday": 4294967296}, "strings": {}})", R"("ints" entry "SVday" is not an integer)"},
    {"number as text", R"({"ints": {}, "strings": {"svItmTre": 5}})", R"("strings" entry "svItmTre" is not a text)"},
    {"both kinds", R"({"ints": {"k": 1}, "strings": {"k": "x"}})", R"(the key "k" is both an integer and a text)"},
    {"bad UTF-8", "{\"ints\": {}, \"strings\": {\"k\": \"\xff\"}}", "parse error"},
};

TEST_F(PrefsFileTest, DamagedMainIsKeptAsideAndTheBackupUsed) {
  for (const auto& c : kDamaged) {
    SCOPED_TRACE(c.label);
    // The cases share one folder. Without this wipe the previous case's prefs.json.damaged would
    // still be there and push this one to a numbered name.
    fs::remove_all(dir_);
    {
      FilePrefStore seed(dir_);
      seed.setString("svItmTre", "saved");
      seed.setString("svItmTre", "saved later");  // so the backup holds "saved"
    }
    spit(main(), c.bytes);

    FilePrefStore store(dir_);
    // "saved later" was only in the main file that has just been overwritten, so the older text is
    // the right answer.
    EXPECT_EQ(store.getString("svItmTre", "naiyo"), "saved");
    ASSERT_EQ(store.warnings().size(), 1u);
    const std::string& w = store.warnings()[0];
    EXPECT_TRUE(contains(w, "prefs: " + main().string() + " is damaged (")) << w;
    EXPECT_TRUE(contains(w, c.problem)) << w;
    EXPECT_TRUE(contains(w, "using the backup " + backup().string())) << w;
    EXPECT_TRUE(contains(w, (dir_ / "prefs.json.damaged").string())) << w;
    // The damaged bytes are already aside after opening, before any set could overwrite them.
    EXPECT_EQ(readFile(dir_ / "prefs.json.damaged"), c.bytes);

    store.setInt("SVday", 4);
    EXPECT_EQ(readFile(dir_ / "prefs.json.damaged"), c.bytes);
    // That one set wrote a healthy main file from the backup's text plus the new integer, so a
    // reopened store finds both and has nothing to warn about.
    FilePrefStore reopened(dir_);
    EXPECT_TRUE(reopened.warnings().empty());
    EXPECT_EQ(reopened.getString("svItmTre", "naiyo"), "saved");
    EXPECT_EQ(reopened.getInt("SVday", 9999), 4);
  }
}

TEST_F(PrefsFileTest, BothDamagedAreKeptAsideWithoutOverwritingEarlierOnes) {
  spit(main(), "main garbage");
  spit(backup(), "{\"ints\":");
  // This takes the first aside name, so the main file must go to prefs.json.damaged-2. The
  // backup's aside name is built on its own file name and is still free.
  spit(dir_ / "prefs.json.damaged", "from an earlier run");

  FilePrefStore store(dir_);
  EXPECT_FALSE(store.hasKey("svItmTre"));
  // ASSERT rather than EXPECT, because the lines below index the list and must not run if it is
  // shorter.
  ASSERT_EQ(store.warnings().size(), 2u);
  EXPECT_TRUE(contains(store.warnings()[0], main().string() + " is damaged")) << store.warnings()[0];
  EXPECT_TRUE(contains(store.warnings()[0], "starting with empty preferences")) << store.warnings()[0];
  EXPECT_TRUE(contains(store.warnings()[0], (dir_ / "prefs.json.damaged-2").string())) << store.warnings()[0];
  EXPECT_TRUE(contains(store.warnings()[1], backup().string() + " is damaged")) << store.warnings()[1];

  store.setString("svItmTre", "new");
  store.setString("svItmTre", "newer");  // the second set rewrites the backup too
  EXPECT_EQ(readFile(dir_ / "prefs.json.damaged"), "from an earlier run");
  EXPECT_EQ(readFile(dir_ / "prefs.json.damaged-2"), "main garbage");
  EXPECT_EQ(readFile(dir_ / "prefs.json.bak.damaged"), "{\"ints\":");
  EXPECT_EQ(FilePrefStore(dir_).getString("svItmTre", ""), "newer");
}

TEST_F(PrefsFileTest, FailedWriteThrowsAndLeavesTheOldContents) {
  FilePrefStore store(dir_);
  store.setString("svItmTre", "old");
  const std::string before = readFile(main());

  fs::create_directory(dir_ / "prefs.json.tmp");  // the temporary file cannot be created
  try {
    store.setString("svItmTre", "new");
    FAIL() << "no StorageError";
  } catch (const StorageError& e) {
    EXPECT_TRUE(contains(e.what(), main().string())) << e.what();
  }
  // Callers that only log it still leave a line for stderr and the window.
  ASSERT_EQ(store.warnings().size(), 1u);
  EXPECT_TRUE(contains(store.warnings()[0], "prefs: not saved: cannot write " + main().string())) << store.warnings()[0];
  // A failed set must not change memory either, or the program would go on showing a value that is
  // lost at the next start.
  EXPECT_EQ(store.getString("svItmTre", ""), "old");
  EXPECT_EQ(readFile(main()), before);
  EXPECT_EQ(FilePrefStore(dir_).getString("svItmTre", ""), "old");

  // Text the file cannot hold is refused before anything is written.
  fs::remove(dir_ / "prefs.json.tmp");
  // The byte 0xff cannot occur in UTF-8. The blocking folder is gone by now, so the refusal can
  // come only from the text itself.
  EXPECT_THROW(store.setString("svItmTre", "\xff"), StorageError);
  EXPECT_EQ(store.getString("svItmTre", ""), "old");
  EXPECT_EQ(readFile(main()), before);

  // A folder that cannot be created: its parent is a file.
  spit(dir_ / "plain", "x");
  // Opening a store on an unusable path does not throw; the error comes with the first set, which
  // must leave no key behind.
  FilePrefStore nowhere(dir_ / "plain" / "prefs");
  EXPECT_THROW(nowhere.setInt("SVday", 1), StorageError);
  EXPECT_FALSE(nowhere.hasKey("SVday"));
}

// The order is command line, KELSO_PREFS_DIR, XDG_DATA_HOME plus "kelso", then HOME plus
// ".local/share/kelso". An empty KELSO_PREFS_DIR counts as unset, and a relative XDG_DATA_HOME is
// passed over.
TEST(DataFolder, CommandLineThenEnvironmentThenHome) {
  struct Case {
    std::optional<fs::path> cli;
    std::map<std::string, std::string> env;
    fs::path expected;
  };
  const std::vector<Case> cases = {
      {fs::path("/cli"), {{"KELSO_PREFS_DIR", "/env"}, {"HOME", "/home/u"}}, "/cli"},
      {std::nullopt, {{"KELSO_PREFS_DIR", "/env"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/env"},
      {std::nullopt, {{"KELSO_PREFS_DIR", ""}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/xdg/kelso"},
      {std::nullopt, {{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/u"}}, "/home/u/.local/share/kelso"},
      {std::nullopt, {{"HOME", "/home/u"}}, "/home/u/.local/share/kelso"},
  };
  for (const auto& c : cases) {
    // The lambda owns a copy of the map, and the pointers it returns point into that copy. An
    // absent name gives null, as getenv does, while an empty value gives "".
    auto env = [vars = c.env](const char* name) -> const char* {
      auto it = vars.find(name);
      return it == vars.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(dataFolder(c.cli, env), c.expected);
  }
  // With no source at all there is no folder to fall back on, so the call must throw rather than
  // return an empty path.
  EXPECT_THROW(dataFolder(std::nullopt, [](const char*) -> const char* { return nullptr; }), StorageError);
}

}  // namespace
}  // namespace kelso
