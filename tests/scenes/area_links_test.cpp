// The areas' blocks together: each scene's block is its own area's, an entry code lands in one
// area only, and every way out arrives by a code that its target area places him by.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "area_blocks.h"
#include "world/passages.h"

namespace kelso::testing {
namespace {

TEST(AreaLinks, EveryWayOutArrivesByACodeOfItsTarget) {
  std::map<int, int> landsIn;  // entry code -> area
  for (int area = 1; area <= kLastFieldArea; ++area) {
    const AreaData* a = areaData(area);
    if (!a) continue;
    EXPECT_EQ(a->number, area) << "MainField" << area;
    for (const EntryRow& e : a->entries) {
      auto [it, fresh] = landsIn.emplace(e.code, area);
      EXPECT_TRUE(fresh) << "entry code " << e.code << " lands in area " << it->second << " and in area " << area;
    }
  }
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

}  // namespace
}  // namespace kelso::testing
