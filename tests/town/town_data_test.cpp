// The town's tables as the game reads them: the compiled-in files read whole, and a wrong entry
// stops the reading with a message that names the file and the entry.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/behaviour.h"
#include "town/town_data.h"

namespace kelso::testing {
namespace {

// Checks the town's tables from both sides: the compiled-in set must load with the expected sizes,
// and damaged copies must be refused with a precise message. The damage tests edit the text of one
// file, wrap it in a lookup that serves the compiled-in text for every other name, and pass that
// lookup to the reader. A thrown DataError is turned into a plain string, which is then compared
// with the expected wording. Changing a table's length or the order of its entries can therefore
// require changes here too.
TEST(TownData, TheCompiledInTablesAreReadWhole) {
  const TownData& d = townData();
  EXPECT_EQ(d.townspeople.size(), 24u);
  EXPECT_EQ(d.goods.size(), 5u);
  EXPECT_EQ(d.chests.size(), 14u);
  EXPECT_EQ(d.dealer.size(), 25u);
  EXPECT_EQ(d.rewards.size(), 4u);
  EXPECT_EQ(d.pages.size(), 14u);
  // Codes run from 1, not 0, and the size check above would not notice a code that finds no good.
  for (int code = 1; code <= 5; ++code) EXPECT_NE(goodForCode(code), nullptr) << code;
  EXPECT_EQ(d.continues.size(), 7u);
  EXPECT_EQ(d.areaServices.size(), 9u);
}

// The compiled-in files with one of them replaced.
TownFiles withFile(const std::string& name, std::string text) {
  // Shared ownership keeps the map alive after this function returns, so the c_str() pointers
  // handed out stay valid while any copy of the lookup exists.
  auto replaced = std::make_shared<std::map<std::string, std::string>>();
  (*replaced)[name] = std::move(text);
  return [replaced](const std::string& n) -> const char* {
    auto it = replaced->find(n);
    return it != replaced->end() ? it->second.c_str() : embeddedTownFile(n);
  };
}

std::string failure(const TownFiles& files) {
  try {
    readTownData(files);
  } catch (const DataError& e) {
    return e.what();
  }
  // Matches no expected message, so a wrong entry that is accepted fails its case.
  return "read without complaint";
}

TEST(TownData, AWrongEntryNamesTheFileAndTheEntry) {
  // Changes only the first match, which decides the index in the message: the first
  // "panelMaterial": 3 sits in goods[2]. If the table no longer holds the searched text, the check
  // here fails and the text comes back unchanged.
  auto replace = [](std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  };
  const std::string goods = embeddedTownFile("goods");
  const std::string services = embeddedTownFile("services");
  const std::string chests = embeddedTownFile("chests");
  struct Case {
    std::string file, text, message;
  };
  // Each message is only a required beginning, so the unclosed chests list leaves the parser's own
  // wording open. For clashes the later entry is blamed: giving continues[1] area 1 repeats the
  // area before it.
  const Case cases[] = {
      {"goods", replace(goods, "\"price\": 2000", "\"price\": \"2000\""),
       "data/town/goods.json: goods[0].price: expected a whole number, found \"2000\""},
      {"goods", replace(goods, "\"slot\": 0", "\"slot\": 12"),
       "data/town/goods.json: goods[0].slot: expected an item slot 0 to 9, found 12"},
      {"goods", replace(goods, "\"price\": 2000", "\"prise\": 2000"), "data/town/goods.json: goods[0]: unknown entry \"prise\""},
      {"goods", replace(goods, "\"panelMaterial\": 3", "\"panelMaterial\": 5"),
       "data/town/goods.json: goods[2].panelMaterial: expected a panel material 0 to 4, found 5"},
      {"services", replace(services, "\"ad\": \"interstitial\"", "\"ad\": \"banner\""),
       "data/town/services.json: dealer[0].ad: expected \"interstitial\" or \"rewarded\""},
      {"services", replace(services, "[\n            5,\n            0\n          ]", "[\n            15,\n            0\n          ]"),
       "data/town/services.json: dealer[0].when.Item: expected an item slot 0 to 9, found 15"},
      {"townspeople", "{\"townspeople\": [{\"area\": 1}]}", "data/town/townspeople.json: townspeople[0]: missing \"name\""},
      {"chests", "{\"chests\": [", "data/town/chests.json: "},
      {"chests", replace(chests, "{\"area\": 2, \"entry\": 9992}", "{\"area\": 1, \"entry\": 9992}"),
       "data/town/chests.json: continues[1].area: area 1 is listed twice"},
      {"chests", replace(chests, "{\"area\": 2, \"entry\": 9992}", "{\"area\": 0, \"entry\": 9992}"),
       "data/town/chests.json: continues[1].area: expected an area number 1 or more, found 0"},
      {"chests", replace(chests, "\"entry\": 9992", "\"entry\": 0"), "data/town/chests.json: continues[1].entry: expected an entry code 1"},
      {"services",
       replace(services, "{\"area\": 5, \"code\": 888, \"ad\": \"interstitial\"}", "{\"area\": 5, \"code\": 888, \"ad\": \"video\"}"),
       "data/town/services.json: areaServices[0].ad: expected \"interstitial\" or \"rewarded\""},
      {"services", replace(services, "\"teleport\": 3", "\"teleport\": 0"),
       "data/town/services.json: areaServices[7].teleport: expected an area number 1 or more, found 0"},
      {"services",
       replace(services, "{\"area\": 7, \"code\": 888, \"ad\": \"interstitial\"}", "{\"area\": 7, \"code\": 888, \"ad\": \"rewarded\"}"),
       "data/town/services.json: areaServices[1]: bonus code 888 is served differently in area 5"},
      {"services", replace(services, "{\"area\": 7, \"code\": 888", "{\"area\": 5, \"code\": 888"),
       "data/town/services.json: areaServices[1].area: area 5 is listed twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const std::string got = failure(withFile(c.file, c.text));
    // Searching backwards from position 0 can match only at the very start, so 0 means the message
    // begins as expected.
    EXPECT_EQ(got.rfind(c.message, 0), 0u) << got;
  }
  // With every file absent, the first complaint must be about townspeople, and here the whole
  // message must match.
  EXPECT_EQ(failure([](const std::string&) -> const char* { return nullptr; }), "data/town/townspeople.json: missing");
}

}  // namespace
}  // namespace kelso::testing
