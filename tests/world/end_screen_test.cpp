// The ending and the game over show their panel after their time, not before; the game-over
// panel's buttons start a new game or continue the saved one.
#include <string>

#include "game/game_fixture.h"
#include "state/saved_record.h"

namespace kelso::testing {
namespace {

struct EndScreens : GameTest {
  GameObject panel() { return obj("Canvas").firstChild(); }
  bool shown() { return panel().localScale() == Vec3::one() && panel().localPosition() == Vec3(-150, -100, -631); }
  void runSeconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
  // A press on a button of the panel, through the binding the window's click runs.
  void click(const std::string& button) {
    const Button::Binding& b = obj(button).button()->onClick.at(0);
    ASSERT_TRUE(engine->callHandlerOn(obj(b.target), b.handler));
    frames(2);
  }
};

struct EndCase {
  int area;
  float seconds;
  const char* panel;
};
const EndCase kEndCases[] = {{names::kEndingArea, 50, "panel-ending"}, {names::kGameOverArea, 4, "panel-gameover"}};

TEST_F(EndScreens, ThePanelAppearsAfterItsTimeAndNotBefore) {
  for (const EndCase& c : kEndCases) {
    SCOPED_TRACE(c.area);
    MyMove::resetProgress();
    MyMove::Aria = c.area;
    enter(names::fieldScene(c.area));
    ASSERT_EQ(panel().name(), c.panel);
    EXPECT_EQ(panel().localScale(), Vec3::zero());
    runSeconds(c.seconds - 0.1f);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(obj("PanelTimer"));
    runSeconds(0.2f);
    EXPECT_TRUE(shown());
    EXPECT_FALSE(obj("PanelTimer"));  // its work done
    runSeconds(5);
    EXPECT_TRUE(shown());
  }
}

// As after a death: the game-over scene with its entry code.
void dieInto(EndScreens& t) {
  MyMove::Aria = names::kGameOverArea;
  MyMove::AriaMove = 444;
  t.enter(names::fieldScene(names::kGameOverArea));
  t.runSeconds(4.1f);
  ASSERT_TRUE(t.shown());
}

TEST_F(EndScreens, AfterADeathTheGameOverPanelStartsANewGame) {
  MyMove::Item[4] = 2;
  dieInto(*this);
  click("BtnNewGame");
  EXPECT_EQ(engine->sceneName(), "MainField1");
  EXPECT_EQ(MyMove::Aria, 1);
  EXPECT_EQ(MyMove::hp, 40);
}

TEST_F(EndScreens, AfterADeathTheGameOverPanelContinuesTheSavedGame) {
  SavedRecord r;
  r.aria = 6;
  r.kenLV = 3;
  r.hp = r.maxhp = 60;
  engine->prefs().setString(names::kSaveKey, formatSavedRecord(r));
  dieInto(*this);
  click("BtnContinue");
  EXPECT_EQ(engine->sceneName(), "MainField6");
  EXPECT_EQ(MyMove::KenLV, 3);
  EXPECT_EQ(MyMove::hp, 60);
}

}  // namespace
}  // namespace kelso::testing
