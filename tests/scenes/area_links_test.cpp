// The areas' blocks together: each scene's block is its own area's, an entry code lands in one
// area only, and every way out, Continue and the teleports arrive by a code that their area
// places him by.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "area_blocks.h"
#include "read_file.h"
#include "state/names.h"
#include "town/town_data.h"
#include "world/passages.h"

namespace kelso::testing {
namespace {

// Entry code -> the area whose block places him by it.
std::map<int, int> landsIn() {
  std::map<int, int> out;
  for (int area = 1; area <= kLastFieldArea; ++area) {
    const AreaData* a = areaData(area);
    if (!a) continue;
    EXPECT_EQ(a->number, area) << "MainField" << area;
    for (const EntryRow& e : a->entries) {
      auto [it, fresh] = out.emplace(e.code, area);
      EXPECT_TRUE(fresh) << "entry code " << e.code << " lands in area " << it->second << " and in area " << area;
    }
  }
  return out;
}

TEST(AreaLinks, EveryWayOutArrivesByACodeOfItsTarget) {
  std::map<int, int> landsIn = kelso::testing::landsIn();
  for (int area = 1; area <= kLastFieldArea; ++area) {
    const AreaData* a = areaData(area);
    if (!a) continue;
    for (const PassageRow& p : a->passages) {
      const std::string what = "area " + std::to_string(area) + "'s passage to area " + std::to_string(p.next);
      ASSERT_TRUE(landsIn.count(p.entryCode)) << what << ": no area places him by code " << p.entryCode;
      EXPECT_EQ(landsIn[p.entryCode], p.next) << what << ": code " << p.entryCode << " lands elsewhere";
    }
  }
  ASSERT_TRUE(landsIn.count(gate().entryCode));
  EXPECT_EQ(landsIn[gate().entryCode], gate().next) << "the gate";
}

// Continue goes back to the save point of every area that has one, and the magician's teleports
// arrive where they lead, each by a code that area places him by.
TEST(AreaLinks, ContinueAndTheTeleportsArriveByACodeOfTheirArea) {
  std::map<int, int> landsIn = kelso::testing::landsIn();
  for (int area = 1; area <= kLastFieldArea; ++area) {
    const bool savePoint = readFile(std::string(KELSO_DATA_DIR) + "/scenes/" + names::fieldScene(area) + ".json")
                               .find("\"" + std::string(tags::kSaveTag) + "\"") != std::string::npos;
    const ContinueRow* c = continueIn(area);
    EXPECT_EQ(c != nullptr, savePoint) << "area " << area << (savePoint ? " has a save point and no continue row" : " has no save point");
    if (!c) continue;
    ASSERT_TRUE(landsIn.count(c->entry)) << "area " << area << "'s continue: no area places him by code " << c->entry;
    EXPECT_EQ(landsIn[c->entry], area) << "area " << area << "'s continue lands elsewhere";
  }
  int teleports = 0;
  for (const AreaServiceRow& s : townData().areaServices) {
    if (!s.teleport) continue;
    ++teleports;
    ASSERT_TRUE(landsIn.count(s.code)) << "the teleport from area " << s.area << ": no area places him by code " << s.code;
    EXPECT_EQ(landsIn[s.code], *s.teleport) << "the teleport from area " << s.area;
  }
  EXPECT_EQ(teleports, 2) << "the town to the summit and back";
}

}  // namespace
}  // namespace kelso::testing
