/*
 * Feeds short script texts to parseScript and checks what comes back: one entry for each command
 * line, or a ScriptError that names the script and the line at fault. The accepted texts are
 * checked field by field on the returned Script. The rejected ones sit in a table that one
 * parameterised test walks through, so a further error case is one more row. loadScript is tried
 * with a path that cannot be opened, where the message has no line number to give.
 */
#include "app/headless/script.h"

#include <gtest/gtest.h>

#include <string>

namespace kelso::headless {
namespace {

TEST(Script, ReadsEveryCommand) {
  const std::string text =
      "# a replay\n"
      "\n"
      "0.1 call GameStartJ\r\n"
      "  0.5\tkey Left down   # walk\n"
      "0.5 key Down up\n"
      "1 warp 72 0.71 -22.6\n"
      "2e0 touch I-tresHP\n"
      "3 trigger  Main Camera \n";
  Script s = parseScript(text, "demo.script");
  ASSERT_EQ(s.lines.size(), 6u);
  EXPECT_EQ(s.lines[0].lineNo, 3);
  EXPECT_EQ(s.lines[0].time, 0.1);
  EXPECT_EQ(s.lines[0].command, Command::Call);
  EXPECT_EQ(s.lines[0].name, "GameStartJ");
  EXPECT_EQ(s.lines[1].command, Command::Key);
  EXPECT_EQ(s.lines[1].key, Key::Left);
  EXPECT_TRUE(s.lines[1].down);
  EXPECT_EQ(s.lines[2].key, Key::Down);
  EXPECT_FALSE(s.lines[2].down);
  EXPECT_EQ(s.lines[3].command, Command::Warp);
  EXPECT_EQ(s.lines[3].position, Vec3(72, 0.71f, -22.6f));
  EXPECT_EQ(s.lines[4].command, Command::Touch);
  EXPECT_EQ(s.lines[4].time, 2);
  EXPECT_EQ(s.lines[4].name, "I-tresHP");
  EXPECT_EQ(s.lines[5].command, Command::Trigger);
  EXPECT_EQ(s.lines[5].name, "Main Camera");  // names may hold blanks
  EXPECT_EQ(s.lines[5].lineNo, 8);
  EXPECT_EQ(s.lastTime(), 3);
  EXPECT_EQ(s.where(s.lines[5]), "script demo.script:8");
}

TEST(Script, EmptyAndCommentOnly) {
  EXPECT_TRUE(parseScript("", "e").lines.empty());
  // A line of blanks counts as empty, and with no entries lastTime falls back to 0.
  Script s = parseScript("# nothing\n   \n", "e");
  EXPECT_TRUE(s.lines.empty());
  EXPECT_EQ(s.lastTime(), 0);
}

struct BadScript {
  std::string text;
  std::string message;  // the whole message starts with "script t.script:LINE: "
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadScript; it labels a failing row with its expected message.
void PrintTo(const BadScript& c, std::ostream* os) {
  *os << c.message;
}

class ScriptErrors : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptErrors, NameTheLineAndWhatIsWrong) {
  const BadScript& c = GetParam();
  try {
    parseScript(c.text, "t.script");
    FAIL() << "accepted";
  } catch (const ScriptError& e) {
    // rfind with position 0 can match at the start alone, so this is a prefix test and a row may
    // stop before the end of the message.
    EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ScriptErrors,
                         ::testing::Values(BadScript{"soon call GameStartJ", "script t.script:1: bad time \"soon\""},
                                           BadScript{"# c\n\n-1 call GameStartJ", "script t.script:3: time -1 is negative"},
                                           BadScript{"nan call X", "script t.script:1: bad time \"nan\""},
                                           BadScript{"1e7 call X", "script t.script:1: time 1e7 is beyond the longest run"},
                                           BadScript{"2 call A\n1 call B", "script t.script:2: time 1 is before the time of line 1"},
                                           BadScript{"0.5", "script t.script:1: a command is missing"},
                                           BadScript{"0.5 jump", "script t.script:1: unknown command \"jump\""},
                                           BadScript{"0 call", "script t.script:1: call takes one handler name, got 0"},
                                           BadScript{"0 call Ron ShowdOn", "script t.script:1: call takes one handler name, got 2"},
                                           BadScript{"0 key left down", "script t.script:1: unknown key \"left\""},
                                           BadScript{"0 key Left press", "script t.script:1: unknown key state \"press\""},
                                           BadScript{"0 key Left", "script t.script:1: key takes a key"},
                                           BadScript{"0 warp 1 2", "script t.script:1: warp takes three numbers"},
                                           BadScript{"0 warp 1 2 z", "script t.script:1: bad coordinate \"z\""},
                                           BadScript{"0 warp 1 inf 3", "script t.script:1: bad coordinate \"inf\""},
                                           BadScript{"0 touch", "script t.script:1: an object name is missing"},
                                           BadScript{"0 touch A\n0 trigger   # nothing", "script t.script:2: an object name is missing"}));

TEST(Script, UnreadableFile) {
  try {
    loadScript("/nonexistent/kelso.script");
    FAIL() << "accepted";
  } catch (const ScriptError& e) {
    EXPECT_EQ(std::string(e.what()), "script /nonexistent/kelso.script: cannot be read (No such file or directory)");
  }
}

}  // namespace
}  // namespace kelso::headless
