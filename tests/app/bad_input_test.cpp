// Every file and option the game reads, given bad contents: the run stops with the exit code the
// README gives and a message naming the file and the entry, never the JSON library's own words
// or exit 3, and every stored file is byte for byte as it was.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "read_file.h"
#include "run_kelso.h"

namespace {

namespace fs = std::filesystem;
using kelso::testing::readFile;

// One row of the table: the run's extra arguments, the files laid out beforehand, and the exit
// code and message expected. A file whose text is just "/" stands for a folder of that name.
struct BadInput {
  const char* label;
  std::vector<std::string> args;  // "@" at the start is the scratch folder
  // Files to write under the scratch folder; those under "data/" go into a copy of the game's
  // data, which the run then uses.
  std::map<std::string, std::string> files;
  int exitCode;
  std::string message;  // "@" is the scratch folder
};

// GoogleTest picks this overload up by argument type, so a failing row is reported by its label.
void PrintTo(const BadInput& b, std::ostream* os) {
  *os << b.label;
}

// Differs from the backup below, so a run that restored or rotated either file would show up in
// the comparison.
const char kStore[] = "{\n  \"ints\": {\n    \"SVday\": 401\n  },\n  \"strings\": {\n    \"svItmTre\": \"saved\"\n  }\n}\n";
const char kBackup[] = "{\n  \"ints\": {},\n  \"strings\": {}\n}\n";

std::string replaceAt(std::string s, const fs::path& dir) {
  // The search resumes behind the inserted path, so an "@" in the folder's own name is not
  // replaced again, which would never end. With /tmp/x as the folder, "@/s.json" becomes
  // "/tmp/x/s.json".
  for (size_t at = s.find('@'); at != std::string::npos; at = s.find('@', at + dir.string().size())) s.replace(at, 1, dir.string());
  return s;
}

// Gives each test its own scratch folder with a store, its backup and an earlier dump, and removes
// it afterwards.
class BadInputs : public ::testing::TestWithParam<BadInput> {
 protected:
  void SetUp() override {
    // mkdtemp fills in the X's in place, so the string must be writable and is read only after the
    // call.
    std::string pattern = (fs::temp_directory_path() / "kelso-bad-input-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::create_directory(dir_ / "prefs");
    write("prefs/prefs.json", kStore);
    write("prefs/prefs.json.bak", kBackup);
    write("dump.json", "earlier dump");
    // A folder under a file's name, for the rows that pass a folder where a file is expected.
    fs::create_directory(dir_ / "folder.json");
  }
  void TearDown() override { fs::remove_all(dir_); }

  void write(const std::string& rel, const std::string& text) {
    // An output stream does not create missing folders, so they are made first.
    fs::create_directories((dir_ / rel).parent_path());
    std::ofstream(dir_ / rel, std::ios::binary) << text;
  }

  // The stored files, each with its bytes.
  std::map<std::string, std::string> stored() const {
    // Leaves out the data copy and names starting with "out" or "err", which hold a run's output.
    // Input files such as s.json are included, so they must survive unchanged too.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir_))
      if (e.is_regular_file() && e.path().parent_path().filename() != "data" && e.path().string().find("/data/") == std::string::npos &&
          e.path().filename().string().rfind("out", 0) != 0 && e.path().filename().string().rfind("err", 0) != 0)
        out[fs::relative(e.path(), dir_).string()] = readFile(e.path());
    return out;
  }

  fs::path dir_;
};

TEST_P(BadInputs, StopWithTheirOwnMessageAndKeepEveryStoredFile) {
  const BadInput& b = GetParam();
  std::vector<std::string> env;
  for (const auto& [rel, text] : b.files) {
    // The copy is made once, at the first "data/" file, and has to precede the write: write()
    // would create the folder itself, and the run would then see only that one file as its data.
    if (rel.rfind("data/", 0) == 0 && !fs::exists(dir_ / "data")) {
      fs::copy(KELSO_DATA_DIR, dir_ / "data", fs::copy_options::recursive);
      env.push_back("KELSO_DATA_DIR=" + (dir_ / "data").string());
    }
    // The copied file has to go first, because a folder cannot be created over it.
    if (text == "/") {
      fs::remove(dir_ / rel);
      fs::create_directories(dir_ / rel);
    } else {
      write(rel, text);
    }
  }
  // Taken once the row's inputs are in place, so that only changes made by the run count.
  const auto before = stored();
  std::vector<std::string> args = {"--headless", "--scene", "Title", "--prefs", (dir_ / "prefs").string(),    "--lang",
                                   "en",         "--date",  "04-01", "--dump",  (dir_ / "dump.json").string()};
  for (const std::string& a : b.args) args.push_back(replaceAt(a, dir_));
  const kelso::testing::RunResult r = kelso::testing::runKelso(args, dir_, "", env);
  EXPECT_EQ(r.exitCode, b.exitCode) << r.err;
  EXPECT_NE(r.err.find(replaceAt(b.message, dir_)), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("json.exception"), std::string::npos) << r.err;
  // Compares names and bytes, so an added, missing or altered file fails alike.
  EXPECT_EQ(stored(), before);
}

// 17 MiB, one above the 16 MiB limit. Blanks alone are not valid JSON either, so the expected
// message also shows that size is checked before content.
const std::string kBigFile(17 * 1024 * 1024, ' ');

// Bad state and script options end with 1, bad scene and template data with 2. The numbers fail at
// two stages: 1e999 exceeds a double and is reported by line and column, while 1e300 fits a double
// but not a float and is reported by its key or object. Columns count from 1 and point at the
// number's first character, a minus sign included: in {"Aria": 1e999} that is column 10.
INSTANTIATE_TEST_SUITE_P(
    Table, BadInputs,
    ::testing::Values(
        BadInput{"state: a number too large",
                 {"--state", "@/s.json"},
                 {{"s.json", R"({"Aria": 1e999})"}},
                 1,
                 "state @/s.json: the number 1e999 is too large at line 1, column 10"},
        BadInput{"state: a float out of range",
                 {"--state", "@/s.json"},
                 {{"s.json", R"({"hp": 1e300})"}},
                 1,
                 "state @/s.json: key \"hp\": expected a number"},
        BadInput{"state: cut short",
                 {"--state", "@/s.json"},
                 {{"s.json", R"({"Aria": )"}},
                 1,
                 "state @/s.json: not valid JSON: parse error at line 1"},
        BadInput{"state: not an object", {"--state", "@/s.json"}, {{"s.json", "[1, 2]"}}, 1, "state @/s.json: expected a JSON object"},
        BadInput{"state: a short list",
                 {"--state", "@/s.json"},
                 {{"s.json", R"({"Item": [1, 2]})"}},
                 1,
                 "state @/s.json: key \"Item\": expected an array of 10 whole numbers"},
        BadInput{"state: a folder", {"--state", "@/folder.json"}, {}, 1, "state @/folder.json: cannot be read (is a folder, not a file)"},
        BadInput{
            "state: too large", {"--state", "@/s.json"}, {{"s.json", kBigFile}}, 1, "state @/s.json: cannot be read (larger than 16 MiB"},
        BadInput{"script: endless", {"--script", "/dev/zero"}, {}, 1, "script /dev/zero: cannot be read (larger than 16 MiB"},
        BadInput{
            "script: a folder", {"--script", "@/folder.json"}, {}, 1, "script @/folder.json: cannot be read (is a folder, not a file)"},
        BadInput{"scene: a number too large",
                 {},
                 {{"data/scenes/Title.json", "{\"objects\": [\n {\"name\": \"A\", \"position\": [1e999, 0, 0]}]}"}},
                 2,
                 "@/data/scenes/Title.json: the number 1e999 is too large at line 2, column 29"},
        BadInput{"scene: a float out of range",
                 {},
                 {{"data/scenes/Title.json", R"({"objects": [{"name": "A", "position": [1e300, 0, 0]}]})"}},
                 2,
                 "@/data/scenes/Title.json: objects[0]"},
        BadInput{"scene: not JSON",
                 {},
                 {{"data/scenes/Title.json", "{\"objects\": [}"}},
                 2,
                 "@/data/scenes/Title.json: not valid JSON: parse error at line 1"},
        BadInput{"scene: a folder",
                 {},
                 {{"data/scenes/Title.json", "/"}},
                 2,
                 "@/data/scenes/Title.json: cannot be read (is a folder, not a file)"},
        BadInput{"template: a number too large",
                 {},
                 {{"data/templates/zz_bad.json", R"({"templates": [{"name": "Z", "scale": [1, 1, -1e999]}]})"}},
                 2,
                 "@/data/templates/zz_bad.json: the number -1e999 is too large at line 1, column 46"},
        BadInput{"template: a wrong kind",
                 {},
                 {{"data/templates/zz_bad.json", R"({"templates": [{"name": "Z", "rigidbody": {"mass": "heavy"}}]})"}},
                 2,
                 "@/data/templates/zz_bad.json: template \"Z\": rigidbody: entry \"mass\" has the wrong kind of value"}));

}  // namespace

namespace {

// Borrows the scratch folder and stored() for tests outside the table; they have no row, so they
// must not call GetParam().
class StorageFailures : public BadInputs {};

// A dump whose write fails (the file size limit here) leaves the earlier dump and no temporary.
TEST_F(StorageFailures, ADumpThatCannotBeWrittenLeavesNoTemporaryFile) {
  const auto before = stored();
  // Ignoring XFSZ makes a write beyond the limit return an error instead of killing the process,
  // and both the ignored signal and the limit carry over through exec. exec also makes the exit
  // status the game's own. The text is wrapped in double quotes below, so it may contain only
  // single ones. The name "errdump" keeps the log out of stored().
  const std::string cmd = "trap '' XFSZ; ulimit -f 1; exec " + std::string(KELSO_BINARY) +
                          " --headless --scene MainField1 --seconds 0.1 --prefs " + (dir_ / "prefs").string() + " --dump " +
                          (dir_ / "dump.json").string() + " > /dev/null 2> " + (dir_ / "errdump").string();
  const int status = std::system(("sh -c \"" + cmd + "\"").c_str());
  // system() returns a wait status, from which the exit code can be taken only after a normal
  // exit.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2) << readFile(dir_ / "errdump");
  EXPECT_NE(readFile(dir_ / "errdump").find("kelso: storage: dump " + (dir_ / "dump.json").string() + ": cannot write"), std::string::npos)
      << readFile(dir_ / "errdump");
  // The comparison below would notice a leftover too; this check names it.
  EXPECT_FALSE(fs::exists(dir_ / "dump.json.tmp"));
  EXPECT_EQ(stored(), before);
}

}  // namespace
