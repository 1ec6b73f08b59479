// The save killed at random points: a child process saves through SaveR over and over and is
// ended with SIGKILL at a random moment, a few hundred times. After every kill the store reads
// back whole (no damaged file, the saved record complete) and never older than before.
// KELSO_KILLS sets the number of kills (scripts/kill runs thousands; the suite 300, 50 sanitized).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/prefs/file_pref_store.h"
#include "engine/prefs/pref_json.h"
#include "game_fixture.h"
#include "read_file.h"
#include "state/saved_record.h"

namespace kelso::testing {
namespace {

namespace fs = std::filesystem;

int killsWanted() {
  const char* env = std::getenv("KELSO_KILLS");
  if (env && *env) return std::atoi(env);
#if defined(__SANITIZE_ADDRESS__)
  // Forking a sanitized process costs a hundred times more; that build looks for memory faults,
  // which a few dozen kills reach as well.
  return 50;
#else
  return 300;
#endif
}

using KillDuringSave = GameTest;

TEST_F(KillDuringSave, TheStoreReadsBackWholeAfterEveryKill) {
  std::string pattern = (fs::temp_directory_path() / "kelso-kill-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  boot(std::make_unique<FilePrefStore>(dir));
  enter("MainField1");
  MyMove& move = swordsman();

  // Kills land between 0 and 3 ms into the child's run, which covers several whole saves on a
  // quiet machine. Until a first save has come through, the window doubles (up to a quarter
  // second), so that a loaded or sanitized run, whose children start slowly, still kills saves.
  std::mt19937 draw(20260401);
  int maxDelayMicros = 3000;
  auto widen = [&] { maxDelayMicros = std::min(maxDelayMicros * 2, 250000); };
  const int kills = killsWanted();
  int lastMoney = -1, midWrite = 0;
  for (int k = 0; k < kills; ++k) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Coins count up from where this child starts, so that a read-back can tell old from new.
      for (int n = 0; n < 1000000; ++n) {
        MyMove::Money = k * 1000000 + n;
        move.SaveR();
      }
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, maxDelayMicros)(draw)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (fs::exists(dir / "prefs.json.tmp")) ++midWrite;

    FilePrefStore store(dir);
    ASSERT_TRUE(store.warnings().empty()) << "after kill " << k << ": " << store.warnings()[0];
    if (!store.hasKey(names::kSaveKey)) {  // killed before its first save
      widen();
      continue;
    }
    const SavedRecordParse saved = parseSavedRecord(store.getString(names::kSaveKey, ""));
    ASSERT_TRUE(saved.record) << "after kill " << k << ": " << saved.fault;
    ASSERT_GE(saved.record->money, lastMoney) << "after kill " << k << ": an older save came back";
    if (saved.record->money <= 0) widen();
    lastMoney = saved.record->money;
    if (fs::exists(dir / "prefs.json.bak")) {
      std::string problem;
      ASSERT_TRUE(decodePrefs(readFile(dir / "prefs.json.bak"), problem)) << "after kill " << k << ": the backup: " << problem;
    }
  }
  EXPECT_GT(lastMoney, 0) << "no save ever completed";
  EXPECT_GT(midWrite, 0) << "no kill landed during a write: the test shows nothing";
  // The figure scripts/kill reports.
  std::printf("kills: %d, of them during a write: %d, faults: 0\n", kills, midWrite);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace kelso::testing
