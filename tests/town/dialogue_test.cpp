// The townspeople: what each says in each area in both languages, the buttons each brings up,
// where the director puts each of them, and what walking away takes down again.
#include <algorithm>
#include <cmath>
#include <set>

#include "area/main_r.h"
#include "area_blocks.h"
#include "town/town_data.h"
#include "town_fixture.h"

namespace kelso::testing {
namespace {

struct Offer {
  int button;
  float y;
  const char* ja;
  const char* en;
};
struct Row {
  int area;  // 0: every area
  const char* templ;
  const char* ja;  // how the line begins
  const char* en;
  int jaBreaks, enBreaks;
  bool talk;
  std::vector<Offer> buttons;
};

// Every townsperson's line, by area and name.
const std::vector<Row>& rows() {
  static const std::vector<Row> kRows = {
      {1, "PH-ziziy2-4", "先に進めない時はよく", "If you can't go ahead, t", 1, 1, true, {}},
      {1, "PH-akindo2-5", "ここは道具屋だよ。欲", "This is a tool shop. Get", 0, 0, false, {}},
      {3, "PH-boy2-2", "森の奥の鳥居から魔物", "I saw a demon coming out", 0, 0, true, {}},
      {3, "PH-baba2-4", "森の奥の洞窟に魔物の", "It seems that there is a", 1, 1, true, {}},
      {3, "PH-Pgirl2-5", "チョウチョが飛んでい", "There seems to be some s", 1, 1, true, {}},
      {3, "PH-akindo2-5", "この町に来る途中に商", "Did you have a merchant ", 2, 2, false, {}},
      {3,
       "PH-ziziy2-4",
       "わしは山頂の仙人じゃ",
       "I am the magician of the",
       1,
       1,
       true,
       {{5, 0, "広告を見て山頂に行く", "Look at the ad,go to the summit"}}},
      {5, "PH-kensi2-3", "魔物を退治しに来たの", "I came to get rid of the", 2, 2, true, {}},
      {6, "PH-akindo2-5", "砂漠の北に財宝が眠る", "I've heard that there ar", 2, 2, false, {}},
      {7, "PH-ziziy2-4", "モアイの像から北に向", "Head north from the moai", 1, 1, true, {}},
      {7, "PH-kensi2-3", "サンドゴーレムと戦う", "When fighting with the s", 2, 2, true, {}},
      {11, "PH-kensi2-3", "敵の体力や攻撃力が上", "Enemy strength and attac", 2, 2, true, {}},
      {12, "PH-akindo2-5", "ははは！\n燃やせ　燃", "Hahaha!\nBurn! Burn! \nBur", 2, 2, false, {}},
      {13, "PH-kensi2-3", "敵の体力や攻撃力が上", "Enemy strength and attac", 2, 2, true, {}},
      {13, "PH-baba2-4", "ここはお月見の名所な", "This tower is a famouse ", 2, 2, true, {}},
      {13, "PH-ziziy2-4", "ミイラ男に正面からの", "The attack of the sword ", 2, 2, true, {}},
      {15,
       "PH-ziziy2-4",
       "わしは山頂の仙人じゃ",
       "I am the magician of the",
       1,
       1,
       true,
       {{5, 0, "広告を見て町に行く", "Look at the advertisement,go to town"}}},
      {16, "PH-kensi2-3", "地形をよく見るんだ。", "Take a good look at the ", 2, 2, true, {}},
      {16, "PH-ziziy2-4", "１＋１は・・・\nえー", "1 + 1 = ? .....\nYou know", 1, 1, true, {}},
      {16, "PH-Ggirl3-7", "助けてくれてありがと", "Thank you for the rescue", 2, 2, true, {}},
      {0,
       "PH-bgirl2-3",
       "私はナース！この先は",
       "I am a nurse! The room a",
       1,
       1,
       true,
       {{5, 0, "広告を見てHPを回復する", "Look at the advertisement,recover HP"}}},
      {0,
       "PH-hat2-2",
       "おかえりなさい。欲し",
       "Welcome back. Choose the",
       2,
       2,
       true,
       {{2, 0, "ログインボーナス +500 coin", "Free login bonus +500 coins"},
        {3, -125, "広告を見て +1000coin", "Advertisement bonus+1000coins"},
        {4, -250, "動画広告視聴で +2000 coin", "Movie ad bonus +2000coins"}}},
      {0,
       "PH-kuro2-1",
       "俺の名は情報屋のジョ",
       "My name is Johnny, an in",
       2,
       2,
       true,
       {{1, 0, "広告を見て情報をもらう", "Look at the advertisement"}}},
  };
  return kRows;
}

int breaks(const std::string& s) {
  return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

using Townspeople = TownTest;

// A townsperson met in an area: its line in the language of the launch, its talk, its buttons.
TEST_F(Townspeople, EachSaysItsLineForTheAreaWithItsButtons) {
  for (const Row& row : rows()) {
    for (int area : row.area ? std::vector<int>{row.area} : std::vector<int>{1, 16}) {
      for (Language lang : {Language::Japanese, Language::English}) {
        const std::string name = std::string(row.templ) + "(Clone)";
        SCOPED_TRACE(name + " in area " + std::to_string(area) + (lang == Language::Japanese ? " (ja)" : " (en)"));
        MyMove::resetProgress();
        boot(lang);
        enterArea(area);
        GameObject person = engine->spawn(engine->templateNamed(row.templ), hero().position() + Vec3{0, 0, 40}, Quat::yaw(180));
        frames(1);
        ASSERT_TRUE(person);
        ASSERT_FALSE(panelShown());
        const int talks = obj(name).animator()->triggerCount("TalkTrig");
        enterVolume(person);

        EXPECT_TRUE(panelShown());
        const std::string line = serif();
        EXPECT_EQ(line.rfind(lang == Language::Japanese ? row.ja : row.en, 0), 0u) << line;
        EXPECT_EQ(breaks(line), lang == Language::Japanese ? row.jaBreaks : row.enBreaks) << line;
        EXPECT_EQ(obj(name).animator()->triggerCount("TalkTrig"), talks + (row.talk ? 1 : 0));
        std::set<int> shown;
        for (const Offer& b : row.buttons) {
          shown.insert(b.button);
          EXPECT_EQ(buttonAt(b.button), (Vec3{16, b.y, 0})) << "BT" << b.button;
          EXPECT_EQ(buttonLabel(b.button), lang == Language::Japanese ? b.ja : b.en);
        }
        for (int b = 0; b <= 5; ++b) {
          if (!shown.count(b)) {
            EXPECT_FALSE(buttonShown(b)) << "BT" << b;
          }
        }
      }
    }
  }
}

// The lines that begin or end with blank lines and wide spaces keep every one of them.
TEST_F(Townspeople, LinesKeepTheirBlankLinesAndSpacesExactly) {
  struct Exact {
    int area;
    const char* templ;
    Language lang;
    const char* text;
  };
  const Exact cases[] = {
      {7, "PH-ziziy2-4", Language::English, "Head north from the moai statue.\n "},
      {7, "PH-ziziy2-4", Language::Japanese, "モアイの像から北に向かいなされ。\n　"},
      {16, "PH-kensi2-3", Language::English, "Take a good look at the terrain.\nThe mystery is hidden in the terrain.\n"},
      {6, "PH-hat2-2", Language::English,
       "Welcome back. Choose the login bonus you want. \n500 coins are free. Look at the ad 1000coins. \n If you look at a video ad, you "
       "will get 2000 coins."},
  };
  for (const Exact& c : cases) {
    SCOPED_TRACE(std::string(c.templ) + " in area " + std::to_string(c.area));
    boot(c.lang);
    enterArea(c.area);
    GameObject person = engine->spawn(engine->templateNamed(c.templ), hero().position() + Vec3{0, 0, 40}, Quat::identity());
    frames(1);
    enterVolume(person);
    EXPECT_EQ(serif(), c.text);
  }
}

// The king stands in the start field by his own name, asks for the princess, and stays when
// the swordsman changes rooms.
TEST_F(Townspeople, TheKingStandsInTheStartFieldAndAsksForThePrincess) {
  for (Language lang : {Language::Japanese, Language::English}) {
    boot(lang);
    enterArea(1, 9990);
    GameObject king = obj("H-king3-1");
    ASSERT_TRUE(king);
    enterVolume(king);
    EXPECT_EQ(serif(), lang == Language::Japanese
                           ? "\n\n\n我が城のお姫様が魔物に連れ去られてしまった。\n剣士ケルソーよ。彼女を救い出してほしい。\n　"
                           : "\n\n\nThe princess of my castle has been taken away by a demon.\nSwordsman Kelso. I want "
                             "you to rescue her.\n　");
    EXPECT_EQ(king.animator()->triggerCount("TalkTrig"), 0);
    walkTo({75, 0.71f, 75});  // the next room
    EXPECT_TRUE(obj("H-king3-1"));
  }
}

// A townsperson whose name has no line in this area still opens the panel, with nothing in it.
TEST_F(Townspeople, ANameWithoutALineHereOpensAnEmptyPanel) {
  enterArea(5);
  GameObject boy = engine->spawn(engine->templateNamed("PH-boy2-2"), hero().position() + Vec3{0, 0, 40}, Quat::identity());
  frames(1);
  obj(names::kSerif).text()->text = "";
  enterVolume(boy);
  EXPECT_TRUE(panelShown());
  EXPECT_EQ(serif(), "");
  EXPECT_EQ(boy.animator()->triggerCount("TalkTrig"), 0);
}

// Each townsperson faces the swordsman wherever he goes, and stays upright.
TEST_F(Townspeople, TurnToFaceTheSwordsman) {
  enterArea(3);
  // In the middle of his room, so that no room change takes the boy away.
  const Vec3 h = hero().position();
  const Vec3 at{std::floor(h.x / 50) * 50 + 25, h.y, std::floor(h.z / 50) * 50 + 25};
  walkTo(at + Vec3{0, 0, -10});
  GameObject boy = engine->spawn(engine->templateNamed("PH-boy2-2"), at, Quat::identity());
  for (const Vec3& off : {Vec3{10, 0, 0}, Vec3{0, 0, -10}, Vec3{-10, 3, 0}}) {
    hero().setPosition(at + off);
    frames(1);
    ASSERT_TRUE(boy);
    const Vec3 f = boy.forward();
    EXPECT_NEAR(f.y, 0, 1e-4f);
    EXPECT_NEAR(f.x, off.x / 10, 1e-3f);
    EXPECT_NEAR(f.z, off.z / 10, 1e-3f);
  }
}

// Walking out of a townsperson's volume takes down the panel, the line and every townsperson
// button, also those another one brought up.
TEST_F(Townspeople, WalkingAwayHidesThePanelTheLineAndTheButtons) {
  MyMove::Aria = 3;
  enterArea(3, 9993);  // at the save point, where the daily visitor stands on a new day
  GameObject visitor = obj("PH-hat2-2(Clone)");
  ASSERT_TRUE(visitor);
  obj("BT5").setLocalPosition({16, 0, 0});
  obj("BT0").setLocalPosition({16, 0, 0});
  walkTo(visitor.position() + Vec3{0, 0.7f, 0.8f});
  EXPECT_TRUE(panelShown());
  EXPECT_TRUE(buttonShown(2) && buttonShown(3) && buttonShown(4));
  walkTo(visitor.position() + Vec3{0, 0.7f, 6});
  EXPECT_FALSE(panelShown());
  EXPECT_EQ(serif(), "");
  for (int b = 1; b <= 5; ++b) EXPECT_EQ(buttonAt(b), (Vec3{16, -999, 0})) << "BT" << b;
  EXPECT_TRUE(buttonShown(0));  // the counters' button is theirs to take down
}

// Every townsperson of the room tables is entered for its cell and stands there when the
// swordsman walks in, and says its line for that area (the boy of area 5, sunk under the floor,
// has none there).
TEST_F(Townspeople, EveryPlacedTownspersonStandsInItsRoomAndSpeaks) {
  const std::set<TemplateSlot> people = {TemplateSlot::Ziziy, TemplateSlot::Akindo, TemplateSlot::Baba,
                                         TemplateSlot::Boy,   TemplateSlot::Kuro,   TemplateSlot::Pink,
                                         TemplateSlot::Hat,   TemplateSlot::Kensi,  TemplateSlot::Nars};
  int met = 0;
  for (int area = 1; area <= kLastFieldArea; ++area) {
    const AreaData* rules = areaData(area);
    if (!rules) continue;
    for (const PlacedRow& r : rules->placed) {
      if (!people.count(r.slot)) continue;
      SCOPED_TRACE("area " + std::to_string(area) + " cell (" + std::to_string(r.cell.x) + ", " + std::to_string(r.cell.y) + ", " +
                   std::to_string(r.cell.z) + ")");
      MyMove::resetProgress();
      boot();
      enterArea(area);
      MainR* director = obj("AreaDirector").behaviour<MainR>();
      ASSERT_NE(director, nullptr);
      const MainR::Room room = director->room(r.cell);
      ASSERT_TRUE(room.townsperson) << "the slot is empty";
      const std::string name = room.townsperson.name + "(Clone)";
      walkTo({r.cell.x * 50 + 25.0f, r.cell.y * 23 + 2.0f, r.cell.z * 50 + 25.0f}, 2);
      GameObject person = obj(name);
      ASSERT_TRUE(person) << name;
      EXPECT_LT((person.position() - r.position).length(), 1e-3f);
      enterVolume(person);
      const bool mute = area == 5 && r.slot == TemplateSlot::Boy;
      EXPECT_EQ(serif().empty(), mute) << name;
      ++met;
    }
  }
  EXPECT_EQ(met, 28);
}

// In the town the magician stands by the arrival from the summit once the passage into the
// summit area has been taken, and not before.
TEST_F(Townspeople, TheMagicianComesToTownOnceTheSummitWasReached) {
  for (int trans : {0, 2}) {
    SCOPED_TRACE(trans);
    MyMove::resetProgress();
    MyMove::Item[9] = trans;
    boot();
    enterArea(3);
    walkTo({345.06f, 0.71f, 66.85f}, 2);
    GameObject magician = obj("PH-ziziy2-4(Clone)");
    EXPECT_EQ(static_cast<bool>(magician), trans == 2);
    if (!magician) continue;
    enterVolume(magician);
    EXPECT_EQ(buttonLabel(5), "Look at the ad,go to the summit");
  }
}

}  // namespace
}  // namespace kelso::testing
